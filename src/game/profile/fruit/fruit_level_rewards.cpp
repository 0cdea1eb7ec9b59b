/*
 * Turns a fruit type's challenge level into bonuses on value, health and decay time. The level
 * gives a count of upgrades for each kind of reward, and each bonus grows in step with its count.
 */
#include "game/profile/fruit/fruit_level_rewards.h"

#include "game/progression/challenges/challenge_handler.h"

namespace tg {
namespace {

using RewardCycle = FruitLevelRewards::RewardCycle;

constexpr int kCycleLength = 3;

float UpgradesOf(FruitTypes type, RewardCycle upgradeType) {
  return static_cast<float>(FruitLevelRewards::GetNumberOfUpgradesAtLevel(
      upgradeType, FruitLevelRewards::GetFruitLevel(type)));
}

}  // namespace

int FruitLevelRewards::GetFruitLevel(FruitTypes type) {
  return ChallengeHandler::GetChallengeInfo(type).progress->GetCurrentLevel();
}

// Level 1 has gained nothing. Each full cycle gives one upgrade of every kind, and the remainder
// goes to the first kinds in the cycle. Level 6 has gained 5: one full cycle and 2 over, so Value
// and Health have 2 and DecayTime has 1.
int FruitLevelRewards::GetNumberOfUpgradesAtLevel(RewardCycle upgradeType, int level) {
  const int gained = level - 1;
  return gained / kCycleLength + (gained % kCycleLength >= static_cast<int>(upgradeType) ? 1 : 0);
}

// Upgrades add up without compounding: a base of 100 with two upgrades gives 120, not 121.
double FruitLevelRewards::GetModifiedValue(FruitTypes type, double baseValue) {
  return baseValue + baseValue * valuePercentageGainPerLevel * UpgradesOf(type, RewardCycle::Value);
}

float FruitLevelRewards::GetModifiedHealth(FruitTypes type, float baseHealth) {
  return baseHealth +
         baseHealth * healthPercentageGainPerLevel * UpgradesOf(type, RewardCycle::Health);
}

// Adds flat seconds, unlike the two above, which scale with the base.
float FruitLevelRewards::GetModifiedDecayTime(FruitTypes type, float baseDecayTime) {
  return baseDecayTime + decayTimeGainPerLevel * UpgradesOf(type, RewardCycle::DecayTime);
}

int FruitLevelRewards::GetRewardAtLevel(int level) {
  if (level % 3 == 0) return 3;
  return level % 2 == 0 ? 2 : 1;
}

std::string FruitLevelRewards::GetRewardLocalizationKeyForLevelGain(int newLevel) {
  constexpr const char* kTerms[] = {"LevelUp/FruitValueUp", "LevelUp/FruitHealthUp",
                                    "LevelUp/FruitFreshnessUp"};
  return kTerms[GetRewardAtLevel(newLevel) - 1];
}

}  // namespace tg
