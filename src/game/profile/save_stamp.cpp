// The stamp's labels are part of the save format: never change one.
#include "game/profile/save_stamp.h"

#include <algorithm>
#include <climits>

#include "game/core/date_time_utilities.h"

namespace tg {
namespace {

constexpr const char* kCountLabel = "saveCount";
constexpr const char* kLatestLabel = "latestSaveDate";
// Written only while set, so a save without it is not marked.
constexpr const char* kCloudUnheardLabel = "cloudUnheard";

// The later of two date texts; one that is no date loses.
const std::string& Later(const std::string& one, const std::string& other) {
  const auto oneDate = DateTimeUtilities::TryParse(one);
  const auto otherDate = DateTimeUtilities::TryParse(other);
  if (!oneDate) return other;
  return otherDate && *otherDate > *oneDate ? other : one;
}

}  // namespace

void SaveStamp::Renew(const std::string& saveDate) {
  if (saveCount < INT_MAX) ++saveCount;
  latestSaveDate = Later(saveDate, latestSaveDate);
}

void SaveStamp::AddTo(SaveChunk& chunk) const {
  chunk.UpdateData(kCountLabel, saveCount);
  chunk.UpdateData(kLatestLabel, latestSaveDate);
  if (cloudUnheard) chunk.UpdateData(kCloudUnheardLabel, 1);
}

void SaveStamp::LoadFromChunk(const SaveChunk& chunk, const std::string& lastSaveDate) {
  saveCount = 0;
  isCountStored = chunk.GetData(kCountLabel, saveCount);
  saveCount = std::max(saveCount, 0);
  cloudUnheard = false;
  chunk.GetData(kCloudUnheardLabel, cloudUnheard);
  std::string stored;
  chunk.GetData(kLatestLabel, stored);
  latestSaveDate = Later(lastSaveDate, stored);
}

bool SaveStamp::IsLaterThan(const SaveStamp& other) const {
  const auto latest = DateTimeUtilities::TryParse(latestSaveDate);
  const auto otherLatest = DateTimeUtilities::TryParse(other.latestSaveDate);
  if (latest && otherLatest && *latest != *otherLatest) return *latest > *otherLatest;
  return saveCount > other.saveCount;
}

bool SaveStamp::HoldsMoreSavesThan(const SaveStamp& other) const {
  return isCountStored && other.isCountStored && saveCount > other.saveCount;
}

}  // namespace tg
