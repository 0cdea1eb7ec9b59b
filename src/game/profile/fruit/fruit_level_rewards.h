// The bonuses that a fruit type earns with its challenge level.
#pragma once

#include <string>

#include "game/profile/fruit/fruit_types.h"

namespace tg {

class FruitLevelRewards {
 public:
  // Gained in this order, one per level from level 2.
  enum class RewardCycle { Value = 1, Health, DecayTime };

  static constexpr float valuePercentageGainPerLevel = 0.1f;
  static constexpr float healthPercentageGainPerLevel = 0.1f;
  static constexpr float decayTimeGainPerLevel = 0.25f;  // Seconds.

  static int GetFruitLevel(FruitTypes type);
  static int GetNumberOfUpgradesAtLevel(RewardCycle upgradeType, int level);
  static double GetModifiedValue(FruitTypes type, double baseValue);
  static float GetModifiedHealth(FruitTypes type, float baseHealth);
  static float GetModifiedDecayTime(FruitTypes type, float baseDecayTime);
  // These two go by the divisibility of the level, not by the order of the cycle.
  static int GetRewardAtLevel(int level);
  static std::string GetRewardLocalizationKeyForLevelGain(int newLevel);
};

}  // namespace tg
