// Whatever reads as a workbook must answer for every cell.
#include "fuzz_target.h"
#include "game/studio/spreadsheet/excel_workbook.h"
#include "game/studio/spreadsheet/unzip.h"
#include "support/zip_builder.h"

namespace tg {

Bytes FuzzSeed() { return SampleWorkbook(); }

void Fuzz(ByteView input) {
  // Only an ArchiveError counts as an orderly refusal; an exception of another type leaves Fuzz
  // and ends the run as a crash.
  try {
    Unzip archive(Bytes(input.begin(), input.end()));
    const auto workbook = ExcelWorkbook::LoadFromArchive(archive);
    for (const ExcelSheet& sheet : workbook->workSheets) {
      for (const std::vector<ExcelData>& row : sheet.data) {
        for (const ExcelData& cell : row) {
          // Text and number are both asked for, whatever the cell holds.
          cell.GetString();
          cell.GetInt();
        }
      }
    }
  } catch (const ArchiveError&) {
  }
}

}  // namespace tg
