// Reads an xlsx workbook as sheets of cells that are numbers or shared strings.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/studio/spreadsheet/unzip.h"

namespace tg {

inline namespace KelExcel {

class ExcelWorkbook;

enum class ExcelDataType { Number, Text };

// One cell. It must not outlive its workbook.
class ExcelData {
 public:
  // `data` is the number or the shared string's index, as the file spells it; 0 if it is neither.
  ExcelData(const ExcelWorkbook& ownedWorkbook, ExcelDataType dataType, std::string_view data);

  ExcelDataType GetDataType() const { return dataType; }
  std::optional<std::string> GetString() const;
  double GetDouble() const;  // A text cell warns and gives 0.
  int GetInt() const;
  double DataToNumber() const { return dataType == ExcelDataType::Number ? data : 0; }
  std::optional<std::string> DataToString() const;

 private:
  const ExcelWorkbook* m_Workbook;
  ExcelDataType dataType;
  double data;
};

// Cell references are not read: each row's cells are packed to the left.
class ExcelSheet {
 public:
  static ExcelSheet CreateFromXML(const ExcelWorkbook& workbook, std::string_view text);

  const ExcelData* GetDataFromCoordinate(int x, int y) const;
  int sizeY() const { return static_cast<int>(data.size()); }
  bool empty() const { return data.empty(); }

  std::vector<std::vector<ExcelData>> data;
  int sizeX = 0;
};

// A file that cannot be read as a workbook is an ArchiveError.
class ExcelWorkbook {
 public:
  ExcelWorkbook() = default;
  ExcelWorkbook(const ExcelWorkbook&) = delete;
  ExcelWorkbook& operator=(const ExcelWorkbook&) = delete;

  static std::unique_ptr<ExcelWorkbook> LoadFromPath(const std::string& path);
  static std::unique_ptr<ExcelWorkbook> LoadFromArchive(Unzip& archive);
  static void DebugXML(const std::string& path);

  std::optional<std::string> GetSharedString(int index) const;
  void ReadSharedStringsXML(std::string_view text);

  std::vector<std::string> sharedStrings;
  std::vector<ExcelSheet> workSheets;  // By entry name, so sheet10 comes before sheet2.
};

}  // namespace KelExcel
}  // namespace tg
