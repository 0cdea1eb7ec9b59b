// Whatever reads as a save must answer for its values, and survive being saved again.
#include <cstdlib>

#include "fuzz_target.h"
#include "game/profile/saving/nrbf.h"

namespace tg {
namespace {

// The values differ in type, so one label is asked for as each of them in turn, whatever type was
// stored under it. The answers are thrown away.
template <class... Values>
void ReadAs(const SaveChunk& chunk, const std::string& label, Values... values) {
  (chunk.GetData(label, values), ...);
}

void ReadEveryValue(const SaveChunk& chunk) {
  for (const auto& list : chunk.saveDataEntries.value_or(SaveChunk::EntryLists())) {
    for (const SaveData& entry : list) {
      ReadAs(chunk, entry.label, 0, 0.0, std::string(), std::vector<int>(), std::vector<double>(),
             std::vector<std::string>());
    }
  }
  // Nested chunks can hold entries and further chunks of their own, so the walk goes down to the
  // bottom of the tree.
  for (const SaveChunk::Nested& nested : chunk.chunkEntries) ReadEveryValue(nested.chunk);
}

}  // namespace

Bytes FuzzSeed() {
  SaveChunk section, root;
  section.UpdateData("unlockedLandMounts", std::vector{0, 1});
  section.UpdateData("times", std::vector{0.5});
  section.UpdateData("Apple_discoveredFruit", std::vector<std::string>{"Apple", ""});
  section.UpdateData("empty", SaveChunk());
  root.UpdateData("saveVersion", "00005");
  root.UpdateData("money", 50.0);
  root.UpdateData("scrap", 7);
  root.UpdateData("section", section);
  return WriteNrbf(root);
}

void Fuzz(ByteView input) {
  const NrbfResult result = ReadNrbf(input);
  if (!result.chunk) return;
  ReadEveryValue(*result.chunk);
  // Chunks are compared, not bytes, as the same values may be encoded differently in the input.
  // Aborting makes libFuzzer report the input as a crash.
  if (ReadNrbf(WriteNrbf(*result.chunk)).chunk != result.chunk) std::abort();
}

}  // namespace tg
