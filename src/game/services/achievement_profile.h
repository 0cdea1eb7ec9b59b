// The achievements, and the saved record of those unlocked.
#pragma once

#include <string>

namespace tg {

class SaveChunk;

enum class AchievementTypes {
  FirstLegendary = 1 << 0,
  FirstDollar = 1 << 1,
  PlantTieredTree = 1 << 2,
  UpgradeCannon = 1 << 3,
  BuildTractor = 1 << 4,
  OneMillionMeters = 1 << 5,
  FiftyFruit = 1 << 6,
  UltimateTree = 1 << 7,
  OneBillionDollars = 1 << 8,
  FlyInUFO = 1 << 9,
  RollCow = 1 << 10,
  WatchCredits = 1 << 11,
  SocialMediaShare = 1 << 12,
  BailOutAirborne = 1 << 13,
  DieAtMarket = 1 << 14,
};

// The member's name, which is its id on the game services.
std::string AchievementId(AchievementTypes type);

class AchievementProfile {
 public:
  void UpdateUnlockStatus(AchievementTypes type);
  bool CheckAchievementStatus(AchievementTypes type) const;

  SaveChunk GetSaveableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  int achievementProgress = 0;
};

}  // namespace tg
