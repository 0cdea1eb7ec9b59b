/*
 * Checks how saved values are held in a chunk and how a chunk becomes a byte stream and comes
 * back. The first tests work on labels, string arrays and asset references in memory. The later
 * ones build streams by hand from the small helpers Text, Int and kHeader, so that the writer and
 * the reader are each held against bytes that neither of them produced.
 */
#include "game/profile/fruit/fruit_definition.h"
#include "game/profile/saving/nrbf.h"
#include "game/profile/saving/save_data_converter.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using namespace testing;
using namespace std::string_literals;
using SaveChunks = EngineTest;
using Strings = std::vector<std::string>;

TEST_F(SaveChunks, KeepEachKindsLabelsApartAndLeaveAbsentValuesAlone) {
  SaveChunk chunk;
  chunk.UpdateData("scrap", 1);
  chunk.UpdateData("other", 5);
  // A second update of the same label and kind replaces the value in place, so scrap keeps its
  // position before other. The text under the same label goes to a list of its own kind and does
  // not disturb the number.
  chunk.UpdateData("scrap", 2);
  chunk.UpdateData("scrap", "text");
  EXPECT_FALSE(chunk.UpdateData("scrap", ""));
  EXPECT_FALSE(chunk.UpdateData("scrap", std::nullopt));
  EXPECT_EQ((*chunk.saveDataEntries)[0],
            (std::vector<SaveData>{{"scrap", 0, {2, 0, 0, 0}}, {"other", 0, {5, 0, 0, 0}}}));

  std::string text;
  double absent = 9;
  EXPECT_TRUE(chunk.GetData("scrap", text));
  // No double was stored under this label, so the call fails and the variable keeps its 9.
  EXPECT_FALSE(chunk.GetData("scrap", absent));
  EXPECT_EQ(text, "text");
  EXPECT_EQ(absent, 9);
}

TEST_F(SaveChunks, StoreStringArraysAsCountedAscii) {
  // Each string is preceded by one byte with its length, and there is no count for the whole
  // array. A character outside ASCII becomes a single question mark, although it takes two bytes
  // in UTF-8.
  EXPECT_THAT(SaveDataConverter::StringArrayToBytes(Strings{"ab", "", "é"}),
              ElementsAre(2, 'a', 'b', 0, 1, '?'));
  const std::string longest(255, 'x');
  // 255 is the most that one length byte can hold. The string of 256 is left out with an error,
  // and its neighbours are still stored.
  const Bytes bytes = SaveDataConverter::StringArrayToBytes(Strings{longest, longest + "x", ""});
  EXPECT_THAT(SaveDataConverter::StringArrayFromBytes(bytes), ElementsAre(longest, ""));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("String is too Long to Save!!!")));
}

TEST_F(SaveChunks, ReadAnAssetThatIsGoneAsNothing) {
  FruitDefinition retired;
  retired.SetName("Retired Quince");
  // Starts out non-null so that the reset shows. Unlike an absent value, a reference to an asset
  // that cannot be found clears the variable.
  const FruitDefinition* read = &retired;
  SaveChunk chunk;
  chunk.UpdateData("kind", read);
  EXPECT_FALSE(chunk.GetData("kind", read));
  EXPECT_EQ(read, nullptr);
}

// One length byte is right only for texts under 128 bytes, since the format spreads longer lengths
// over several bytes.
std::string Text(const std::string& text) { return static_cast<char>(text.size()) + text; }
std::string Int(int value) { return std::string(AsText(SaveDataConverter::IntToBytes(value))); }
// The suffix on the literal keeps its zero byte; without it the string would end before it began.
const std::string kHeader = "\0"s + Int(1) + Int(-1) + Int(1) + Int(0);

// Spelt out record by record from the format's grammar, not from the writer.
TEST(SaveStream, OfAnEmptyChunkIsExactlyWhatTheFormatPrescribes) {
  const std::string generic = "System.Collections.Generic.";
  const std::string arguments = "`2[[System.String, mscorlib],[SaveChunk, Tumblegrove]]";
  const std::string comparer =
      Text(generic + "GenericEqualityComparer`1[[System.String, mscorlib]]");
  const std::string dictionary = Text(generic + "Dictionary" + arguments);
  const std::string pair = generic + "KeyValuePair" + arguments;

  // Objects refer to each other by number, and a reference may come before its object: the chunk
  // is 1, its library 2, the dictionary 3, the comparer 4 and the array of pairs 5. The list of
  // values in an empty chunk is written as null, while the dictionary is written out in full with
  // no pairs.
  std::string expected = kHeader + "\x0C" + Int(2) + Text("Tumblegrove");
  expected += "\x05" + Int(1) + Text("SaveChunk") + Int(2) + Text("saveDataEntries") +
              Text("chunkEntries") + "\x03\x03" +
              Text(generic + "List`1[[SavingBackend.SaveData, Tumblegrove]][]") + dictionary +
              Int(2) + "\x0A\x09" + Int(3);
  expected += "\x04" + Int(3) + dictionary + Int(4) + Text("Version") + Text("Comparer") +
              Text("HashSize") + Text("KeyValuePairs") + "\0\x03\0\x03\x08"s + comparer + "\x08" +
              Text(pair + "[]") + Int(0) + "\x09" + Int(4) + Int(0) + "\x09" + Int(5);
  expected += "\x04" + Int(4) + comparer + Int(0);
  expected += "\x07" + Int(5) + "\0"s + Int(1) + Int(0) + "\x03" + Text(pair) + "\x0B";
  EXPECT_EQ(AsText(WriteNrbf(SaveChunk())), expected);
  EXPECT_EQ(ReadNrbf(AsBytes(expected)).chunk, SaveChunk());
}

TEST(SaveStream, RefusesCyclesDeepNestingAndFalseLengths) {
  SaveChunk chunk;
  chunk.UpdateData("loop", SaveChunk());
  std::string cyclic(AsText(WriteNrbf(chunk)));
  // Skips the four letters of the label and the reference mark, then overwrites the number that
  // follows with 1, the root itself, so that the chunk contains itself.
  cyclic.replace(cyclic.find("loop\x09") + 5, 4, Int(1));
  for (int depth = 0; depth < 40; ++depth) {
    SaveChunk outer;
    outer.UpdateData("inner", std::move(chunk));
    chunk = std::move(outer);
  }
  std::string nestedRecords = kHeader;
  // Every record is an array of one element, and that element is the next record, so a reader that
  // recurses without a limit would run out of stack.
  for (int id = 1; id < 100000; ++id) nestedRecords += "\x10" + Int(id) + Int(1);

  // The last stream claims INT_MAX elements but ends almost at once, so the reader must notice the
  // end and not rely on the stated length.
  const std::pair<std::string, const char*> cases[] = {
      {cyclic, "referred to twice"},
      {std::string(AsText(WriteNrbf(chunk))), "chunks nested too deeply"},
      {nestedRecords, "records nested too deeply"},
      {kHeader + "\x0F" + Int(1) + Int(INT_MAX) + "\x02\x0B", "ends early"}};
  for (const auto& [stream, reason] : cases)
    EXPECT_THAT(ReadNrbf(AsBytes(stream)).error, HasSubstr(reason));
}

}  // namespace
}  // namespace tg
