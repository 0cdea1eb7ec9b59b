/*
 * Holds the three challenge slots and the level of one fruit type, and turns the progress of the
 * types into named values of a save chunk and back. Slot access goes through CheckChallengeSlot,
 * so a bad index logs an error, reads as 0 or false and writes nothing. The level is set through
 * SetCurrentLevel, which keeps it from 1 to MAX_FRUIT_LEVEL whatever a save contains.
 */
#include "game/progression/challenges/challenge_progress.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/names.h"

namespace tg {
namespace {

// These labels are the keys of the save: type "Apple" and index 0 give "Apple_challenge_0". A
// changed label no longer matches the values in existing saves.
std::string ProgressLabel(const std::string& type, int index) {
  return type + "_challenge_" + std::to_string(index);
}

std::string RewardLabel(const std::string& type, int index) {
  return type + "_rewardCollected_" + std::to_string(index);
}

}  // namespace

bool CheckChallengeSlot(int index) {
  const bool valid = index >= 0 && index < CHALLENGES_PER_LEVEL;
  if (!valid) LogError("Invalid Index");
  return valid;
}

ChallengeLevelProgress::ChallengeLevelProgress(std::span<const float> progress,
                                               std::span<const bool> rewardsCollected, int level) {
  // Copies as many values as both sides have; missing ones stay 0 or false, and extra ones are
  // ignored.
  std::copy_n(progress.begin(), std::min(progress.size(), challengeProgress.size()),
              challengeProgress.begin());
  std::copy_n(rewardsCollected.begin(),
              std::min(rewardsCollected.size(), challengeRewardsCollected.size()),
              challengeRewardsCollected.begin());
  // A reset here would wipe the slots just copied.
  SetCurrentLevel(level, false);
}

float ChallengeLevelProgress::GetProgress(int index) const {
  return CheckChallengeSlot(index) ? challengeProgress[index] : 0;
}

void ChallengeLevelProgress::SetProgress(int index, float progress) {
  if (CheckChallengeSlot(index)) challengeProgress[index] = progress;
}

bool ChallengeLevelProgress::HasCollectedReward(int index) const {
  return CheckChallengeSlot(index) && challengeRewardsCollected[index];
}

void ChallengeLevelProgress::SetRewardCollected(int index, bool collected) {
  if (CheckChallengeSlot(index)) challengeRewardsCollected[index] = collected;
}

void ChallengeLevelProgress::SetCurrentLevel(int newLevel, bool resetChallengeProgress) {
  // Replaces the whole object, level included, so the level has to be set after it.
  if (resetChallengeProgress) *this = {};
  currentLevel = std::clamp(newLevel, 1, MAX_FRUIT_LEVEL);
}

int ChallengeLevelProgress::CountCompleted() const {
  return static_cast<int>(
      std::ranges::count_if(challengeProgress, [](float progress) { return progress >= 1; }));
}

// At the top level there is no next level to clear the slots, so three full bars with three
// collected rewards last and mark the end.
bool ChallengeLevelProgress::IsMaxedOut() const {
  return currentLevel >= MAX_FRUIT_LEVEL && std::ranges::min(challengeProgress) >= 1 &&
         std::ranges::all_of(challengeRewardsCollected, std::identity());
}

SaveChunk ChallengeProgressProfile::GetSavableChunk() const {
  SaveChunk chunk;
  // Writes just the types that have an entry in the map; LoadFromChunk creates one for each type.
  for (const auto& [type, progress] : progressDictionary) {
    const std::string name = EnumName(type);
    chunk.UpdateData(name + "_level", progress.currentLevel);
    for (int i = 0; i < CHALLENGES_PER_LEVEL; ++i) {
      chunk.UpdateData(ProgressLabel(name, i), progress.challengeProgress[i]);
      chunk.UpdateData(RewardLabel(name, i), progress.challengeRewardsCollected[i]);
    }
  }
  return chunk;
}

void ChallengeProgressProfile::LoadFromChunk(const SaveChunk& chunk) {
  for (FruitTypes type : EnumValues<FruitTypes>()) {
    const std::string name = EnumName(type);
    ChallengeLevelProgress& progress = GetProgress(type);
    int level = 1;
    chunk.GetData(name + "_level", level);
    // The reset comes before the slots are read, since afterwards it would erase them.
    progress.SetCurrentLevel(level, true);
    for (int i = 0; i < CHALLENGES_PER_LEVEL; ++i) {
      chunk.GetData(ProgressLabel(name, i), progress.challengeProgress[i]);
      chunk.GetData(RewardLabel(name, i), progress.challengeRewardsCollected[i]);
    }
  }
}

}  // namespace tg
