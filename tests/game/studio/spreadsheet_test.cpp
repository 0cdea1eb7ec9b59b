/*
 * Reads a small workbook and several ZIP archives built in memory, and checks both the values and
 * the way faults are reported. Malformed XML, a missing count and an absent entry throw
 * ArchiveError. A wrong checksum, or an entry that would land outside the target folder, is logged
 * as an error instead, and the extraction of the other entries carries on.
 */
#include "engine/base/files.h"
#include "game/studio/spreadsheet/excel_workbook.h"
#include "game/studio/spreadsheet/unzip.h"
#include "support/engine_test.h"
#include "support/zip_builder.h"

namespace tg {
namespace {

using namespace testing;
using Spreadsheet = EngineTest;

TEST_F(Spreadsheet, ReadsSheetsInNameOrderWithCellsPackedLeft) {
  const std::string path = dataFolder.Path() + "/book.xlsx";
  WriteFileAtomically(path, AsText(SampleWorkbook()));
  const auto workbook = ExcelWorkbook::LoadFromPath(path);

  EXPECT_THAT(workbook->sharedStrings, ElementsAre("Apple", "", "Kiwi & lime"));
  ASSERT_EQ(workbook->workSheets.size(), 2u);
  EXPECT_EQ(workbook->workSheets[1].GetDataFromCoordinate(0, 0)->GetInt(), 2);
  const ExcelSheet& sheet = workbook->workSheets[0];
  EXPECT_EQ(sheet.sizeX, 3);
  EXPECT_EQ(sheet.sizeY(), 3);
  EXPECT_EQ(sheet.GetDataFromCoordinate(1, 0)->GetString(), "Kiwi & lime");
  EXPECT_EQ(sheet.GetDataFromCoordinate(2, 0)->GetString(), "-1.75");
  // The same cell reads as -1.75 in text and as -1 here, cut towards zero and not rounded.
  EXPECT_EQ(sheet.GetDataFromCoordinate(2, 0)->GetInt(), -1);
  EXPECT_EQ(sheet.GetDataFromCoordinate(2, 2)->GetDouble(), 0);
  // No cell is held at (0, 1); the other three lie outside the 3 by 3 grid.
  for (auto [x, y] : {std::pair{0, 1}, {3, 0}, {0, 3}, {-1, 0}})
    EXPECT_EQ(sheet.GetDataFromCoordinate(x, y), nullptr);

  // Asking a text cell for a number gives 0 and a log line. Asking (1, 2) for a string gives no
  // value and logs an error, so the two mismatches can be told apart.
  EXPECT_EQ(sheet.GetDataFromCoordinate(1, 0)->GetDouble(), 0);
  EXPECT_THAT(Logged(), Contains(HasSubstr("Number for a text data type")));
  EXPECT_EQ(sheet.GetDataFromCoordinate(1, 2)->GetString(), std::nullopt);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not a valid String Entry")));
}

TEST_F(Spreadsheet, RefusesEntitiesMalformedXmlAndAMissingCount) {
  for (
      const char* xml :
      {R"(<!DOCTYPE s [<!ENTITY e SYSTEM "/etc/hostname">]><sst uniqueCount="1"><si><t>&e;</t></si></sst>)",
       R"(<sst uniqueCount="2"><si><t>a</si>)", "<sst><si><t>a</t></si></sst>"}) {
    EXPECT_THROW(ExcelWorkbook().ReadSharedStringsXML(xml), ArchiveError) << xml;
  }
}

TEST_F(Spreadsheet, ZipFindsEntriesByLooseNamesAndReportsDamage) {
  const std::string big(20000, 'x');
  Bytes bytes = BuildZip({{"a/stored", big}, {"a/deflated", big, true}});
  for (const char* name : {"/a/stored", " a\\deflated "}) {
    Bytes content;
    Unzip(bytes).Extract(name, content);
    EXPECT_EQ(AsText(content), big);
  }
  EXPECT_THROW(Unzip(bytes).GetEntry("absent"), ArchiveError);
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // With 30 bytes of header and 8 of name, the first entry's stored data starts near byte 38, so
  // this flips a bit inside it.
  bytes[100] ^= 1;
  Bytes content;
  Unzip(bytes).Extract("a/stored", content);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CRC32 doesn't match on file a/stored")));
}

TEST_F(Spreadsheet, ZipExtractsOnlyInsideItsFolderAndToleratesBadDates) {
  const std::string outside = dataFolder.Path() + "/escaped";
  Unzip archive(BuildZip({{"../escaped", "1"},
                          {outside, "2"},
                          {"a\\..\\..\\escaped", "3"},
                          {"sub/dated", "4"},
                          {"undated", "5", false, 0}}));
  std::vector<int> percentages;
  archive.ExtractProgress = [&](const Unzip&, const FileProgressEventArgs& progress) {
    percentages.push_back(progress.ProgressPercentage());
  };
  archive.ExtractToDirectory(dataFolder.Path() + "/out");

  EXPECT_FALSE(FileExists(outside));
  // One error for each of the three entries that point outside: by "..", by an absolute path and
  // by backslashes.
  EXPECT_THAT(TakeErrors(), SizeIs(3));
  EXPECT_EQ(ReadFile(dataFolder.Path() + "/out/sub/dated"), "4");
  EXPECT_EQ(ReadFile(dataFolder.Path() + "/out/undated"), "5");
  EXPECT_EQ(archive.GetEntry("sub/dated").Timestamp, 1772899200);
  // Refused entries count as progress too: five entries make steps of 20.
  EXPECT_THAT(percentages, ElementsAre(20, 40, 60, 80, 100));
}

}  // namespace
}  // namespace tg
