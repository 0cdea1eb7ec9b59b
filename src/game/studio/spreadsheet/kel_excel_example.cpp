// A sample component that writes a workbook from the streaming-assets folder to the log.
#include "engine/assets/asset_bundle.h"
#include "engine/scene/component.h"
#include "game/studio/spreadsheet/excel_workbook.h"
#include "game/studio/spreadsheet/unzip.h"

namespace tg {

class KelExcelExample : public Component {
 public:
  void Describe(Fields& fields) override {
    FIELD(fileName);
    OPERATION(DebugXML);
  }

  void OnStart() override {
    // A missing or unreadable workbook arrives as ArchiveError, so the sample logs its message and
    // carries on. Other exceptions are not caught here.
    try {
      const auto workbook = ExcelWorkbook::LoadFromPath(Path());
      for (size_t i = 0; i < workbook->workSheets.size(); ++i) {
        // The number is the position in the name-ordered list, not the sheet's own number: with
        // sheet1, sheet2 and sheet10, "SHEET 2" is sheet10.
        LogInfo("SHEET {}", i + 1);
        LogSheet(workbook->workSheets[i]);
      }
    } catch (const ArchiveError& error) {
      LogError("{}", error.what());
    }
  }

  void DebugXML() { ExcelWorkbook::DebugXML(Path()); }

 private:
  std::string Path() const { return AssetBundle::Folder() + "/KelExcelExample/" + fileName; }

  static void LogSheet(const ExcelSheet& sheet) {
    for (int y = 0; y < sheet.sizeY(); ++y) {
      std::string line;
      for (int x = 0; x < sheet.sizeX; ++x) {
        const ExcelData* cell = sheet.GetDataFromCoordinate(x, y);
        // A null cell prints "NONE", while a cell whose string cannot be had prints as nothing
        // between its separators.
        line += (cell ? cell->GetString().value_or("") : "NONE") + " , ";
      }
      LogInfo("{}", line);
    }
  }

  std::string fileName = "Test.xlsx";
};

REGISTER_COMPONENT(KelExcelExample);

}  // namespace tg
