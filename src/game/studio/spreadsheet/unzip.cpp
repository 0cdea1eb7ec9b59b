/*
 * Reads a zip archive that is held whole in memory. The end record leads to the central directory,
 * whose records become entries, and each entry's local header tells where its data starts. This
 * parsing happens on the first call that needs the entries, and the list is then kept until
 * Dispose. Extraction by name looks the entry up first, and every form of extraction ends in the
 * same method, which inflates or copies the bytes and then compares their checksum.
 */
#include "game/studio/spreadsheet/unzip.h"

#include <utime.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace tg {
namespace {

// The record's fixed part; an archive comment of varying length may follow it.
constexpr size_t kEndRecordSize = 22;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kLocalNameLengthOffset = 26;
constexpr uint16_t kDeflateMethod = 8;

// The date fills the upper 16 bits and the time the lower 16. For example, 0x58214000 has year 44,
// month 1, day 1 and hour 8, which is 2024-01-01 08:00:00. A month or day of zero gives no time at
// all.
std::optional<int64_t> FromDosTime(uint32_t packed) {
  using namespace std::chrono;
  const auto bits = [packed](int first, int count) {
    return (packed >> first) & ((1u << count) - 1);
  };
  const year_month_day date{year(1980 + (static_cast<int32_t>(packed) >> 25)), month(bits(21, 4)),
                            day(bits(16, 5))};
  if (!date.ok()) return std::nullopt;
  // The format stores seconds halved, hence the doubling, and the time is taken as UTC.
  const sys_seconds time =
      sys_days(date) + hours(bits(11, 5)) + minutes(bits(5, 6)) + seconds(2 * bits(0, 5));
  return time.time_since_epoch().count();
}

std::optional<size_t> FindEndRecord(ByteView archive) {
  if (archive.size() < kEndRecordSize) return std::nullopt;
  // The search runs backwards because a comment may follow the record. The decrement inside the
  // test makes the first offset tried size - 22 and the last one 0, without the unsigned counter
  // wrapping inside the body.
  for (size_t at = archive.size() - kEndRecordSize + 1; at-- > 0;) {
    if (ByteReader(archive, at).Read<uint32_t>() == Unzip::DirectorySignature) return at;
  }
  return std::nullopt;
}

// The data's start has to come from the local header, because its extra field may differ in length
// from the directory's. A header at 100 with an 8-byte name and 4 extra bytes puts the data at 100
// + 30 + 8 + 4 = 142.
size_t FindData(ByteView archive, size_t headerOffset) {
  ByteReader header(archive, headerOffset + kLocalNameLengthOffset);
  const size_t nameLength = header.Read<uint16_t>();
  const size_t extraLength = header.Read<uint16_t>();
  if (header.Failed()) throw ArchiveError("A file header lies outside the archive.");
  return headerOffset + kLocalHeaderSize + nameLength + extraLength;
}

// Names are taken as UTF-8 whatever their flag says: that is also this platform's own encoding.
Unzip::Entry ReadEntry(ByteView archive, ByteReader& directory) {
  constexpr size_t kVersionsAndFlagsSize = 6;
  constexpr size_t kDiskAndAttributesSize = 8;
  Unzip::Entry entry;
  // The caller has already read the signature. Each read moves the reader on, so the order of
  // these lines is the record's own layout and cannot be changed.
  directory.Take(kVersionsAndFlagsSize);
  entry.Deflated = directory.Read<uint16_t>() == kDeflateMethod;
  entry.Timestamp = FromDosTime(directory.Read<uint32_t>());
  entry.Crc32 = directory.Read<uint32_t>();
  entry.CompressedSize = directory.Read<uint32_t>();
  entry.OriginalSize = directory.Read<uint32_t>();
  const uint16_t nameLength = directory.Read<uint16_t>();
  const uint16_t extraLength = directory.Read<uint16_t>();
  const uint16_t commentLength = directory.Read<uint16_t>();
  directory.Take(kDiskAndAttributesSize);
  entry.HeaderOffset = directory.Read<uint32_t>();
  entry.Name = AsText(directory.Take(nameLength));
  directory.Take(extraLength);
  entry.Comment = AsText(directory.Take(commentLength));
  // This can throw, so one local header beyond the archive's end fails the whole listing.
  entry.DataOffset = FindData(archive, entry.HeaderOffset);
  return entry;
}

std::vector<Unzip::Entry> ReadDirectory(ByteView archive) {
  constexpr size_t kEntryCountOffset = 10;
  const std::optional<size_t> endRecord = FindEndRecord(archive);
  // No end record means an empty list and not an error, which is also how a disposed archive comes
  // to read as empty.
  if (!endRecord) return {};
  ByteReader end(archive, *endRecord + kEntryCountOffset);
  const uint16_t count = end.Read<uint16_t>();
  end.Read<uint32_t>();  // The directory's size.
  ByteReader directory(archive, end.Read<uint32_t>());

  std::vector<Unzip::Entry> entries;
  for (int i = 0; i < count; ++i) {
    // A record with another signature adds no entry and uses up only its four bytes, so the list
    // can be shorter than the count.
    if (directory.Read<uint32_t>() == Unzip::EntrySignature) {
      entries.push_back(ReadEntry(archive, directory));
    }
    if (directory.Failed()) throw ArchiveError("The archive's directory is cut short.");
  }
  return entries;
}

// The output grows only as bytes come out, so a false size in the directory allocates nothing.
void Inflate(ByteView input, size_t limit, Bytes& output) {
  z_stream stream{};
  // Negative window bits ask zlib for raw DEFLATE data, since zip entries carry no zlib header or
  // trailer.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw ArchiveError("Cannot start decompressing.");
  // Frees zlib's state on every way out, including an exception while the output grows. It is made
  // only after the start has succeeded.
  const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, inflateEnd);
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  uint8_t buffer[Unzip::BufferSize];
  // The loop ends at the stream's end, at the limit, or on any zlib error. An error is not
  // reported here; what was unpacked so far stays in the output for the caller's checksum to
  // judge.
  for (int status = Z_OK; status == Z_OK && stream.total_out < limit;) {
    // Never asks for more than is left: with a limit of 20000, a full first round of 16384 is
    // followed by a request for 3616.
    const size_t wanted = std::min<size_t>(sizeof buffer, limit - stream.total_out);
    stream.next_out = buffer;
    stream.avail_out = static_cast<uInt>(wanted);
    status = inflate(&stream, Z_NO_FLUSH);
    AppendBytes(output, {buffer, wanted - stream.avail_out});
  }
}

std::string WithForwardSlashes(std::string_view name) {
  std::string result(name);
  std::ranges::replace(result, '\\', '/');
  return result;
}

std::string NormaliseName(std::string_view fileName) {
  std::string name = WithForwardSlashes(Trim(fileName));
  // Turns "/xl\workbook.xml" into "xl/workbook.xml". A name of slashes alone becomes empty, as the
  // search then returns npos and everything is erased.
  name.erase(0, name.find_first_not_of('/'));
  return name;
}

// An absolute name would replace the target folder when the two are joined, and a ".." part would
// climb out of it. Parts are compared whole, so "a..b" passes while "a/../b" is refused.
bool StaysInside(const std::filesystem::path& name) {
  return name.is_relative() && name.native().find('\0') == std::string::npos &&
         std::find(name.begin(), name.end(), "..") == name.end();
}

Bytes ReadArchiveFile(const std::string& fileName) {
  const std::optional<std::string> bytes = ReadFile(fileName);
  if (!bytes) throw ArchiveError("Cannot read " + fileName);
  return {bytes->begin(), bytes->end()};
}

}  // namespace

void Crc32Calculator::UpdateWithBlock(ByteView block) {
  // An empty view may hold a null pointer, for which zlib returns its starting value and so would
  // wipe the running checksum.
  if (!block.empty())
    crcValue = static_cast<uint32_t>(crc32_z(crcValue, block.data(), block.size()));
}

Unzip::Unzip(const std::string& fileName) : archive(ReadArchiveFile(fileName)) {}

const std::vector<Unzip::Entry>& Unzip::Entries() {
  // If reading throws, nothing is stored and the next call tries again. References to the list or
  // its entries last until Dispose.
  if (!entries) entries = ReadDirectory(archive);
  return *entries;
}

std::vector<std::string> Unzip::FileNames() {
  std::vector<std::string> names;
  for (const Entry& entry : Entries()) {
    if (entry.IsFile()) names.push_back(entry.Name);
  }
  std::ranges::sort(names);
  return names;
}

const Unzip::Entry& Unzip::GetEntry(std::string_view fileName) {
  const std::string name = NormaliseName(fileName);
  // The match is exact, case included, and the first of several equal names wins.
  const auto found = std::ranges::find(Entries(), name, &Entry::Name);
  if (found == Entries().end()) throw ArchiveError("File not found in the archive: " + name);
  return *found;
}

void Unzip::Extract(std::string_view fileName, const std::string& outputFileName) {
  ExtractToFile(GetEntry(fileName), outputFileName);
}

void Unzip::Extract(const Entry& entry, Bytes& output) const {
  // Tested before unpacking starts; the limit is 64 << 20, or 67,108,864 bytes.
  if (entry.OriginalSize > kMaxEntrySize) throw ArchiveError(entry.Name + " is too large.");
  if (ByteReader(archive, entry.HeaderOffset).Read<uint32_t>() != FileSignature) {
    LogError("File signature doesn't match.");
  }
  // The view runs on to the archive's end: DEFLATE data marks its own end, and stored data is cut
  // to the original size below. The min keeps a start beyond the archive from making an invalid
  // span.
  const ByteView data = ByteView(archive).subspan(std::min(entry.DataOffset, archive.size()));
  // Output is appended to, so the checksum must skip whatever the caller's buffer already held.
  const size_t start = output.size();
  if (entry.Deflated) {
    Inflate(data, entry.OriginalSize, output);
  } else {
    AppendBytes(output, data.first(std::min(entry.OriginalSize, data.size())));
  }

  Crc32Calculator crc;
  crc.UpdateWithBlock(ByteView(output).subspan(start));
  if (crc.Crc32() != entry.Crc32) {
    LogError("Corrupted archive: CRC32 doesn't match on file {0}: expected {1:08x}, got {2:08x}.",
             entry.Name, entry.Crc32, crc.Crc32());
  }
}

void Unzip::ExtractToFile(const Entry& entry, const std::string& outputFileName) const {
  Bytes content;
  Extract(entry, content);
  if (!WriteFileAtomically(outputFileName, AsText(content), Flush::No))
    throw ArchiveError("Cannot write " + outputFileName);
  if (content.size() != entry.OriginalSize) {
    LogError(
        "Corrupted archive: {0} has an uncompressed size {1} which does not match its expected "
        "size {2}",
        outputFileName, content.size(), entry.OriginalSize);
  }
  // Comes after the write, which would otherwise set the file's times to now.
  if (entry.Timestamp) {
    const utimbuf times{*entry.Timestamp, *entry.Timestamp};
    utime(outputFileName.c_str(), &times);
  }
}

void Unzip::ExtractToDirectory(const std::string& directoryName) {
  // The total counts folders and refused entries too, and each of them also advances the progress,
  // so the last call reports 100 percent.
  FileProgressEventArgs progress{0, static_cast<int>(Entries().size()), {}};
  for (const Entry& entry : Entries()) {
    const std::filesystem::path name = WithForwardSlashes(entry.Name);
    if (StaysInside(name)) {
      const std::filesystem::path target = directoryName / name;
      // A folder entry such as "a/b/" ends in a slash, so its parent path is "a/b" itself and this
      // line creates the folder. For files it creates the folder around them.
      MakeFolder(target.parent_path());
      if (entry.IsFile()) ExtractToFile(entry, target);
    } else {
      LogError("The entry {} leads outside the target folder and is left out.", entry.Name);
    }
    ++progress.CurrentFile;
    progress.FileName = entry.Name;
    if (ExtractProgress) ExtractProgress(*this, progress);
  }
}

void Unzip::Dispose() {
  archive = {};
  // The list must go together with the bytes, or its offsets would point into an archive that is
  // no longer there.
  entries.reset();
}

}  // namespace tg
