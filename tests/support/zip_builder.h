// Makes zip archives and a sample workbook in memory, for the reader's tests and its fuzzer.
#pragma once

#include <zlib.h>

#include <string>

#include "engine/base/byte_stream.h"

namespace tg {

struct ZipPart {
  std::string name;
  std::string content;
  bool deflated = false;
  uint32_t dosTime = 0x5C678000;  // 7 March 2026, 16:00.
};

inline Bytes RawDeflate(const std::string& text) {
  // compressBound gives the room needed at worst. compress then lowers `size` to what it wrote, so
  // the end is cut from there and not from the end of the buffer.
  uLongf size = compressBound(text.size());
  Bytes wrapped(size);
  compress(wrapped.data(), &size, AsBytes(text).data(), text.size());
  return {wrapped.begin() + 2, wrapped.begin() + size - 4};  // Without zlib's header and checksum.
}

// Builds the archive in one pass over the parts: `files` collects local headers and data while
// `directory` collects the matching central entries, to be appended afterwards. Parts keep the
// order given.
inline Bytes BuildZip(const std::vector<ZipPart>& parts, std::string_view comment = "") {
  // The type of each value decides how many bytes it takes, so the casts below are part of the
  // format.
  const auto put = [](Bytes& bytes, auto... values) { (AppendValue(bytes, values), ...); };
  Bytes files, directory;
  for (const ZipPart& part : parts) {
    const Bytes data =
        part.deflated ? RawDeflate(part.content) : Bytes(part.content.begin(), part.content.end());
    Bytes header;
    // These 26 bytes, from the version needed to the length of the extra field, are the same in
    // both records, so they are built once. The checksum and the second size are of the plain
    // content, the first size is of the stored data.
    put(header, uint16_t{20}, uint16_t{0}, uint16_t(part.deflated ? 8 : 0), part.dosTime,
        uint32_t(crc32(0, AsBytes(part.content).data(), part.content.size())),
        uint32_t(data.size()), uint32_t(part.content.size()), uint16_t(part.name.size()),
        uint16_t{0});
    put(directory, uint32_t{0x02014B50}, uint16_t{20});
    AppendBytes(directory, header);
    // files.size() is the offset of this part's local header, so the entry must be written before
    // the part is added to `files`.
    put(directory, uint16_t{0}, uint64_t{0}, uint32_t(files.size()));
    AppendBytes(directory, AsBytes(part.name));
    put(files, uint32_t{0x04034B50});
    for (ByteView piece : {ByteView(header), AsBytes(part.name), ByteView(data)})
      AppendBytes(files, piece);
  }
  // Must be read before the directory is appended, as it marks where the directory starts.
  const uint32_t directoryOffset = files.size();
  AppendBytes(files, directory);
  put(files, uint32_t{0x06054B50}, uint32_t{0}, uint16_t(parts.size()), uint16_t(parts.size()),
      uint32_t(directory.size()), directoryOffset, uint16_t(comment.size()));
  AppendBytes(files, AsBytes(comment));
  return files;
}

// Covers awkward cases for a reader: sheet2 stands before sheet10 and is deflated, and a file that
// is no sheet lies beside them. The shared strings are "Apple" in two runs with a phonetic run to
// skip, an empty one, and "Kiwi & lime". They claim a count of two billion, and one cell asks for
// string 9.
inline Bytes SampleWorkbook() {
  return BuildZip(
      {{"xl/worksheets/sheet2.xml", "<worksheet><row><c><v>2</v></c></row></worksheet>", true},
       {"xl/worksheets/_rels/sheet2.xml.rels", "not a sheet"},
       {"xl/worksheets/sheet10.xml",
        R"(<worksheet><sheetData><row><c t="s"><v>0</v></c><c r="B1"/><c t="s"><v>2</v></c>)"
        R"(<c><f>A1</f><v>-1.75</v></c></row><row/><row><c t="b"><v>1</v></c><c t="s"><v>9</v></c>)"
        R"(<c t="str"><v>pear</v></c></row></sheetData></worksheet>)"},
       {"xl/sharedStrings.xml",
        R"(<sst uniqueCount="2000000000"><si><r><t>Ap</t></r><r><t>ple</t></r><rPh><t>x</t></rPh></si>)"
        R"(<si><t/></si><si><t>Kiwi &amp; lime</t></si></sst>)"}},
      "a trailing comment");
}

}  // namespace tg
