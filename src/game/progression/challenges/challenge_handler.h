// Joins a fruit type's saved progress to the authored challenges of its current level.
#pragma once

#include "game/progression/challenges/challenge_progress.h"

namespace tg {

class ChallengeDictionary;
class ChallengeLevel;

struct ChallengeLevelInfo {
  ChallengeLevelProgress* progress = nullptr;  // The profile's own, not a copy.
  const ChallengeLevel* levelDefinition = nullptr;
};

class ChallengeHandler {
 public:
  static ChallengeLevelInfo GetChallengeInfo(FruitTypes type);

 private:
  static void DictionaryCheck();

  static inline const ChallengeDictionary* challengeDictionary = nullptr;
};

}  // namespace tg
