// The saved statistics of each fruit type, the kinds discovered, and the longest roll.
#pragma once

#include <map>

#include "game/profile/fruit/fruit_types.h"
#include "game/profile/run_totals.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

class FruitGroup;
enum class AchievementTypes;

class FruitStatsProfile {
 public:
  struct StatProfile {
    float metersTravelled = 0;
    int scrapCollected = 0;
    int mountsUsed = 0;
    std::vector<std::string> discoveredFruit;  // Asset names, in order of discovery.
  };

  StatProfile& GetStats(FruitTypes type) { return statProfiles[type]; }
  // Adds a finished run.
  void UpdateFruitStats(const RunTotals& run = RunTotals::OfCurrentRun());
  void UpdateFruitDiscovery(const FruitDefinition* definition);

  bool HasDiscoveredFruit(FruitTypes type, std::string_view fruitName) const;
  bool HasDiscoveredFruitType(FruitTypes type) const;
  int NumberOfFruitInGroupDiscovered(const FruitGroup* group) const;
  int GetTotalFruitDiscovered() const;

  // Only types with a discovered kind count.
  float GetTotalDistanceTraveled() const;
  float GetLongestDistanceTravelled() const { return longestDistanceTravelled; }
  void UpdateLongestDistanceTravelled(float distance);
  // Of the current run, not of the profile.
  float GetTotalScrap() const { return static_cast<float>(RunTotals::OfCurrentRun().scrap); }
  static void CheckAchievementStatus(float currentValue, float totalValue,
                                     AchievementTypes achievement);

  SaveChunk GetSavableChunk() const;
  void LoadFromSaveChunk(const SaveChunk& saveChunk);

 private:
  std::map<FruitTypes, StatProfile> statProfiles;
  float longestDistanceTravelled = 0;
};

}  // namespace tg
