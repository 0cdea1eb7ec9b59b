/*
 * Gathers finished runs and discoveries into per-type statistics, and passes progress on to the
 * leaderboard and achievements. A run first adds to its type's totals, and the sums over all types
 * are taken afterwards, so they include it. Saving writes one set of named entries per type, and
 * loading rebuilds the whole map from them.
 */
#include "game/profile/fruit/fruit_stats_profile.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/fruit/zirazavod_data.h"
#include "game/services/achievement_handler.h"
#include "game/services/leaderboard/leaderboard_handler.h"

namespace tg {
namespace {

// Counts as discovered without being in any list, so UpdateFruitDiscovery never records it and the
// discovery total leaves it out.
constexpr std::string_view kAlwaysKnownFruit = "Tutorial Cow";
constexpr float kDistanceAchievementMeters = 1'000'000;
constexpr int kDiscoveryAchievementCount = 50;

}  // namespace

// A run without a fruit has no type to credit and changes nothing. A dead run still adds its
// distance, mounts and scrap, but can't set a new longest distance.
void FruitStatsProfile::UpdateFruitStats(const RunTotals& run) {
  if (!run.fruit) return;
  StatProfile& stats = GetStats(run.fruit->GetDefinition()->GetFruitType());
  stats.metersTravelled += run.distance;
  stats.mountsUsed += run.mounts;
  stats.scrapCollected += run.scrap;
  if (run.dead) {
    LeaderboardHandler::ForgetNewHighScore();
  } else {
    // Must come before the update below, because it passes the record as it stood before this run.
    LeaderboardHandler::CheckToReportScore(static_cast<int64_t>(run.distance),
                                           static_cast<int64_t>(longestDistanceTravelled));
    UpdateLongestDistanceTravelled(run.distance);
  }
  CheckAchievementStatus(GetTotalDistanceTraveled(), kDistanceAchievementMeters,
                         AchievementTypes::OneMillionMeters);
}

// The early return keeps each name in its type's list once, so the sizes of the lists can serve as
// the count of discoveries.
void FruitStatsProfile::UpdateFruitDiscovery(const FruitDefinition* definition) {
  if (HasDiscoveredFruit(definition->GetFruitType(), definition->Name())) return;
  GetStats(definition->GetFruitType()).discoveredFruit.push_back(definition->Name());
  // Counted after the addition above, so the fiftieth discovery itself reaches the threshold.
  const int total = GetTotalFruitDiscovered();
  CheckAchievementStatus(static_cast<float>(total), kDiscoveryAchievementCount,
                         AchievementTypes::FiftyFruit);
  if (total >= kDiscoveryAchievementCount)
    AchievementHandler::UnlockAchievement(AchievementTypes::FiftyFruit);
}

bool FruitStatsProfile::HasDiscoveredFruit(FruitTypes type, std::string_view fruitName) const {
  if (fruitName == kAlwaysKnownFruit) return true;
  // The contains test comes first because at() throws for a type without an entry, and a const
  // method can't use GetStats, which would add one.
  return statProfiles.contains(type) &&
         std::ranges::count(statProfiles.at(type).discoveredFruit, fruitName) > 0;
}

bool FruitStatsProfile::HasDiscoveredFruitType(FruitTypes type) const {
  // An entry alone proves nothing, since GetStats creates one on first use and loading creates one
  // for every type.
  return statProfiles.contains(type) && !statProfiles.at(type).discoveredFruit.empty();
}

int FruitStatsProfile::NumberOfFruitInGroupDiscovered(const FruitGroup* group) const {
  return static_cast<int>(
      std::ranges::count_if(group->GetFruitInGroup(), [&](const FruitData& fruit) {
        return HasDiscoveredFruit(group->GetFruitType(), fruit.discoveryName);
      }));
}

int FruitStatsProfile::GetTotalFruitDiscovered() const {
  size_t total = 0;
  for (const auto& [type, stats] : statProfiles) total += stats.discoveredFruit.size();
  return static_cast<int>(total);
}

float FruitStatsProfile::GetTotalDistanceTraveled() const {
  float total = 0;
  for (const auto& [type, stats] : statProfiles) {
    if (!stats.discoveredFruit.empty()) total += stats.metersTravelled;
  }
  return total;
}

void FruitStatsProfile::UpdateLongestDistanceTravelled(float distance) {
  longestDistanceTravelled = std::max(longestDistanceTravelled, distance);
}

// The percentage isn't capped: 25 of 50 gives 50, and 60 of 50 gives 120. A totalValue of 0 would
// divide by zero.
void FruitStatsProfile::CheckAchievementStatus(float currentValue, float totalValue,
                                               AchievementTypes achievement) {
  const float percent = currentValue / totalValue * 100;
  LogInfo("{} PROGRESS - {:.2f}%", AchievementId(achievement), percent);
  AchievementHandler::UpdateAchievementProgress(achievement, percent);
}

SaveChunk FruitStatsProfile::GetSavableChunk() const {
  SaveChunk chunk;
  for (const auto& [type, stats] : statProfiles) {
    // The prefix is the enumerator's name, as in "Apple_mountsUsed". Loading builds the same keys,
    // so the two methods must change together.
    const std::string name = EnumName(type);
    chunk.UpdateData(name + "_metersTravelled", stats.metersTravelled);
    chunk.UpdateData(name + "_mountsUsed", stats.mountsUsed);
    chunk.UpdateData(name + "_scrapCollected", stats.scrapCollected);
    if (!stats.discoveredFruit.empty())
      chunk.UpdateData(name + "_discoveredFruit", stats.discoveredFruit);
  }
  chunk.UpdateData("longestDistanceTravelled", longestDistanceTravelled);
  return chunk;
}

void FruitStatsProfile::LoadFromSaveChunk(const SaveChunk& saveChunk) {
  *this = {};
  // Goes through every type rather than the chunk's contents, so each type has an entry
  // afterwards, even one that was never played.
  for (FruitTypes type : EnumValues<FruitTypes>()) {
    const std::string name = EnumName(type);
    StatProfile& stats = GetStats(type);
    saveChunk.GetData(name + "_metersTravelled", stats.metersTravelled);
    saveChunk.GetData(name + "_mountsUsed", stats.mountsUsed);
    saveChunk.GetData(name + "_scrapCollected", stats.scrapCollected);
    saveChunk.GetData(name + "_discoveredFruit", stats.discoveredFruit);
  }
  saveChunk.GetData("longestDistanceTravelled", longestDistanceTravelled);
}

}  // namespace tg
