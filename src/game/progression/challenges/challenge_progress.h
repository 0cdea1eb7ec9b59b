// How far each fruit type has come on its ladder of challenges.
#pragma once

#include <array>
#include <map>
#include <span>

#include "game/profile/fruit/fruit_types.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

inline constexpr int CHALLENGES_PER_LEVEL = 3;
inline constexpr int MAX_FRUIT_LEVEL = 10;

// A slot outside 0 to 2 logs an error and changes nothing.
bool CheckChallengeSlot(int index);

class ChallengeLevelProgress {
 public:
  ChallengeLevelProgress() = default;
  ChallengeLevelProgress(std::span<const float> progress, std::span<const bool> rewardsCollected,
                         int level);

  // From 0 to 1.
  float GetProgress(int index) const;
  // Stores the value as given, without limiting it to the range from 0 to 1.
  void SetProgress(int index, float progress);
  bool HasCollectedReward(int index) const;
  void SetRewardCollected(int index, bool collected);
  int GetCurrentLevel() const { return currentLevel; }
  void SetCurrentLevel(int newLevel, bool resetChallengeProgress);
  int CountCompleted() const;
  bool IsMaxedOut() const;

 private:
  // Lets the profile hand the array elements straight to the save chunk, which bypasses the slot
  // check; its loops stay within CHALLENGES_PER_LEVEL.
  friend class ChallengeProgressProfile;

  std::array<float, CHALLENGES_PER_LEVEL> challengeProgress{};
  std::array<bool, CHALLENGES_PER_LEVEL> challengeRewardsCollected{};
  int currentLevel = 1;
};

class ChallengeProgressProfile {
 public:
  // A type asked for the first time gets a new entry at level 1 with empty slots. References stay
  // valid as other types are added, because a std::map does not move its elements, so callers may
  // keep a pointer to the entry.
  ChallengeLevelProgress& GetProgress(FruitTypes type) { return progressDictionary[type]; }

  SaveChunk GetSavableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  std::map<FruitTypes, ChallengeLevelProgress> progressDictionary;
};

}  // namespace tg
