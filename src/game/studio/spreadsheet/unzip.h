// A minimal zip reader: stored and DEFLATE entries; no ZIP64, encryption or split archives.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/base/byte_stream.h"

namespace tg {

// A missing entry or file, or an archive or workbook too damaged to go on with.
class ArchiveError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline namespace Internals {

// The zip format's CRC-32, folded block by block.
class Crc32Calculator {
 public:
  void UpdateWithBlock(ByteView block);
  uint32_t Crc32() const { return crcValue; }

 private:
  uint32_t crcValue = 0;
};

struct FileProgressEventArgs {
  int CurrentFile = 0;
  int TotalFiles = 0;
  std::string FileName;

  int ProgressPercentage() const { return TotalFiles == 0 ? 100 : CurrentFile * 100 / TotalFiles; }
};

// A wrong signature, size or checksum is logged and extraction goes on; the rest is ArchiveError.
class Unzip {
 public:
  static constexpr uint32_t EntrySignature = 0x02014B50;
  static constexpr uint32_t FileSignature = 0x04034B50;
  static constexpr uint32_t DirectorySignature = 0x06054B50;
  static constexpr size_t BufferSize = 16384;
  static constexpr size_t kMaxEntrySize = 64 << 20;

  struct Entry {
    std::string Name;
    std::string Comment;
    uint32_t Crc32 = 0;
    size_t CompressedSize = 0;
    size_t OriginalSize = 0;
    bool Deflated = false;
    std::optional<int64_t> Timestamp;  // Seconds since 1970; none for an impossible date.
    size_t HeaderOffset = 0;
    size_t DataOffset = 0;

    bool IsDirectory() const { return Name.ends_with('/'); }
    bool IsFile() const { return !IsDirectory(); }
  };

  explicit Unzip(const std::string& fileName);
  explicit Unzip(Bytes archive) : archive(std::move(archive)) {}

  const std::vector<Entry>& Entries();
  std::vector<std::string> FileNames();
  const Entry& GetEntry(std::string_view fileName);

  void Extract(std::string_view fileName, const std::string& outputFileName);
  void Extract(std::string_view fileName, Bytes& output) { Extract(GetEntry(fileName), output); }
  void Extract(const Entry& entry, Bytes& output) const;
  // Entries whose names lead outside the directory are logged and left out.
  void ExtractToDirectory(const std::string& directoryName);

  // Lets go of the archive early; it reads as empty afterwards.
  void Dispose();

  std::function<void(const Unzip&, const FileProgressEventArgs&)> ExtractProgress;

 private:
  void ExtractToFile(const Entry& entry, const std::string& outputFileName) const;

  Bytes archive;
  std::optional<std::vector<Entry>> entries;
};

}  // namespace Internals
}  // namespace tg
