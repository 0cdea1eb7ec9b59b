/*
 * Reads the sheets and shared strings of an Excel workbook from its zip archive. LoadFromArchive
 * walks the entries once, turning each sheet into rows of cells and collecting the strings in the
 * workbook. A text cell keeps just an index and a pointer to its workbook, and the string is
 * looked up when asked for, so sheets may come before the strings in the archive. Cells therefore
 * need their workbook to stay alive.
 */
#include "game/studio/spreadsheet/excel_workbook.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "game/studio/spreadsheet/unzip.h"
#include "game/studio/spreadsheet/xml_reader.h"

namespace tg {
namespace {

// Entries may share their compressed bytes, so the limit is on all the XML of a workbook together.
constexpr size_t kMaxWorkbookXmlSize = Unzip::kMaxEntrySize;
// Counts sheets and string parts together: 1024 are accepted, and one more throws.
constexpr int kMaxWorkbookParts = 1024;

// The whole text must be a number: "12" gives 12, while "12a" and an empty text give nothing.
std::optional<int> ParseInt(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Joins the runs of one string item, leaving out its pronunciation guides.
std::string ReadStringItem(XmlReader& xml) {
  std::string text;
  for (const int depth = xml.Depth(); xml.NextElementWithin(depth);) {
    if (xml.Name() == "rPh") {
      // Reading the guide's content moves past it, so the "t" elements inside it are not joined to
      // the text.
      xml.ReadContent();
    } else if (xml.Name() == "t") {
      text += xml.ReadContent();
    }
  }
  return text;
}

// The type "s" marks a value that is an index into the shared strings. A cell without a "v"
// element gives nothing.
std::optional<ExcelData> ReadCell(const ExcelWorkbook& workbook, XmlReader& xml) {
  const ExcelDataType type =
      xml.Attribute("t") == "s" ? ExcelDataType::Text : ExcelDataType::Number;
  std::optional<ExcelData> cell;
  for (const int depth = xml.Depth(); xml.NextElementWithin(depth);) {
    if (xml.Name() == "v") cell.emplace(workbook, type, xml.ReadContent());
  }
  return cell;
}

// Keeps just the cells that gave a value, so rows can differ in length.
std::vector<ExcelData> ReadRow(const ExcelWorkbook& workbook, XmlReader& xml) {
  std::vector<ExcelData> row;
  for (const int depth = xml.Depth(); xml.NextElementWithin(depth);) {
    if (xml.Name() != "c") continue;
    if (const std::optional<ExcelData> cell = ReadCell(workbook, xml)) row.push_back(*cell);
  }
  return row;
}

}  // namespace

ExcelData::ExcelData(const ExcelWorkbook& ownedWorkbook, ExcelDataType dataType,
                     std::string_view data)
    : m_Workbook(&ownedWorkbook),
      dataType(dataType),
      data(dataType == ExcelDataType::Text ? ParseInt(data).value_or(0)
                                           : ParseNumber(data).value_or(0)) {}

std::optional<std::string> ExcelData::GetString() const {
  if (dataType == ExcelDataType::Text) return DataToString();
  return fmt::format("{}", data);
}

// For a text cell the number is its index in the shared strings, hence the warning.
double ExcelData::GetDouble() const {
  if (dataType == ExcelDataType::Text) {
    LogWarning(
        "You are returning a Number for a text data type, this may lead to unexpected results");
  }
  return DataToNumber();
}

int ExcelData::GetInt() const {
  using Limits = std::numeric_limits<int>;
  // Clamped while still a double, since converting an out-of-range value to int is undefined.
  // 3000000000 becomes 2147483647, and 2.9 is cut to 2.
  return static_cast<int>(std::clamp<double>(GetDouble(), Limits::min(), Limits::max()));
}

std::optional<std::string> ExcelData::DataToString() const {
  if (dataType != ExcelDataType::Text) return std::nullopt;
  return m_Workbook->GetSharedString(static_cast<int>(data));
}

ExcelSheet ExcelSheet::CreateFromXML(const ExcelWorkbook& workbook, std::string_view text) {
  ExcelSheet sheet;
  for (XmlReader xml(text); xml.NextElement();) {
    if (xml.Name() != "row") continue;
    sheet.data.push_back(ReadRow(workbook, xml));
    // The width is that of the longest row, so shorter rows have no data at the higher x values.
    sheet.sizeX = std::max(sheet.sizeX, static_cast<int>(sheet.data.back().size()));
  }
  return sheet;
}

const ExcelData* ExcelSheet::GetDataFromCoordinate(int x, int y) const {
  // y is checked before data[y] is read, and x against that row's own length, not sizeX. The
  // pointer returned belongs to the sheet.
  if (y < 0 || y >= sizeY() || x < 0 || x >= std::ssize(data[y])) return nullptr;
  return &data[y][x];
}

std::unique_ptr<ExcelWorkbook> ExcelWorkbook::LoadFromPath(const std::string& path) {
  Unzip archive(path);
  return LoadFromArchive(archive);
}

std::unique_ptr<ExcelWorkbook> ExcelWorkbook::LoadFromArchive(Unzip& archive) {
  // Made on the heap first because cells store its address, which stays the same when the pointer
  // is returned.
  auto workbook = std::make_unique<ExcelWorkbook>();
  size_t xmlSize = 0;
  int parts = 0;
  for (const std::string& name : archive.FileNames()) {
    const bool isStrings = Contains(name, "xl/sharedStrings");
    const bool isSheet =
        Contains(name, "xl/worksheets/") && !Contains(name, "xl/worksheets/_rels/");
    if (!isStrings && !isSheet) continue;
    Bytes xml;
    archive.Extract(name, xml);
    xmlSize += xml.size();
    // Both limits cover the workbook as a whole and are checked before the part is parsed.
    if (xmlSize > kMaxWorkbookXmlSize || ++parts > kMaxWorkbookParts)
      throw ArchiveError("The workbook is too large.");
    if (isStrings) {
      workbook->ReadSharedStringsXML(AsText(xml));
    } else {
      workbook->workSheets.push_back(ExcelSheet::CreateFromXML(*workbook, AsText(xml)));
    }
  }
  return workbook;
}

// Logs every entry of the archive, not just the parts that loading uses.
void ExcelWorkbook::DebugXML(const std::string& path) {
  Unzip archive(path);
  for (const std::string& name : archive.FileNames()) {
    Bytes text;
    archive.Extract(name, text);
    LogInfo("{}\n{}", name, AsText(text));
  }
}

// An index outside the table is logged and gives nothing, so callers must handle an empty result.
std::optional<std::string> ExcelWorkbook::GetSharedString(int index) const {
  if (index < 0 || index >= std::ssize(sharedStrings)) {
    LogError("Not a valid String Entry");
    return std::nullopt;
  }
  return sharedStrings[index];
}

// The declared count only ends the reading early; it never sizes the table.
void ExcelWorkbook::ReadSharedStringsXML(std::string_view text) {
  XmlReader xml(text);
  while (xml.NextElement() && xml.Name() != "sst") {
  }
  const std::optional<int> count = ParseInt(xml.Attribute("uniqueCount").value_or(""));
  if (!count) throw ArchiveError("The shared strings have no uniqueCount.");
  if (*count <= 0) return;
  sharedStrings.clear();
  // With a count of 3 and five items, three are read; with two items, reading stops at the end of
  // the XML.
  while (std::ssize(sharedStrings) < *count && xml.NextElement()) {
    if (xml.Name() == "si") sharedStrings.push_back(ReadStringItem(xml));
  }
}

}  // namespace tg
