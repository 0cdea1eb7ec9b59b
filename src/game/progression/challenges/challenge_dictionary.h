// The authored challenges: a ladder per fruit type, ten levels to a ladder, three goals to a level.
#pragma once

#include "engine/assets/asset.h"
#include "game/progression/challenges/challenge.h"
#include "game/progression/challenges/challenge_progress.h"

namespace tg {

class ChallengeLevel {
 public:
  // Null for an empty slot, and with an error for an index outside 0 to 2.
  const Challenge* GetChallenge(int index) const;
  // Destroys the challenge that the slot held.
  void SetChallenge(int index, std::unique_ptr<Challenge> challenge);
  ChallengeData::ChallengeTypes GetChallengeType(int index) const;
  void SetChallengeType(int index, ChallengeData::ChallengeTypes kind);

 private:
  std::array<std::unique_ptr<Challenge>, CHALLENGES_PER_LEVEL> challengesToComplete;
  std::array<ChallengeData::ChallengeTypes, CHALLENGES_PER_LEVEL> challengeTypes{};
};

class ChallengeSet {
 public:
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  // Levels count from 1; any beyond the last gives the last.
  const ChallengeLevel* GetLevel(int levelNumber) const;
  // Brings the ladder to its full length, and gives the levels that it added.
  std::vector<ChallengeLevel*> CheckNumberOfLevelsComparedToMaxLevel();

 private:
  std::string name;
  std::vector<ChallengeLevel> levels;
};

// Content gives a ChallengeTable, from which the ladders are filled.
class ChallengeDictionary : public Asset {
 public:
  void Describe(Fields& fields) override;

  const ChallengeLevel* GetLevel(int level, FruitTypes type) const;
  const std::vector<ChallengeSet>& GetAllSets() const { return challengeSets; }
  // Makes the sets as many as the names, and gives those that it added.
  std::vector<ChallengeSet*> CreateChallengeSetsIfNeeded(
      const std::vector<std::string>& fruitTypeNames);

 private:
  std::vector<ChallengeSet> challengeSets;
};

}  // namespace tg
