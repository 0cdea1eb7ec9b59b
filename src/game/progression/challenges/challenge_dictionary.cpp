/*
 * Fills the ladders of challenges from a table when the asset is described, and finds a level by
 * fruit type and number. A lookup passes from the dictionary to the fruit type's set, then to the
 * level and its slot, with slot indexes checked on each access. The remaining calls add missing
 * sets and levels.
 */
#include "game/progression/challenges/challenge_dictionary.h"

#include "game/progression/challenges/challenge_table.h"
#include "game/studio/asset_list.h"

namespace tg {

REGISTER_ASSET(ChallengeDictionary);

const Challenge* ChallengeLevel::GetChallenge(int index) const {
  if (!CheckChallengeSlot(index)) return nullptr;
  const Challenge* challenge = challengesToComplete[index].get();
  return challenge && !challenge->IsDestroyed() ? challenge : nullptr;
}

void ChallengeLevel::SetChallenge(int index, std::unique_ptr<Challenge> challenge) {
  if (CheckChallengeSlot(index)) challengesToComplete[index] = std::move(challenge);
}

ChallengeData::ChallengeTypes ChallengeLevel::GetChallengeType(int index) const {
  return CheckChallengeSlot(index) ? challengeTypes[index] : ChallengeData::ChallengeTypes::None;
}

void ChallengeLevel::SetChallengeType(int index, ChallengeData::ChallengeTypes kind) {
  if (CheckChallengeSlot(index)) challengeTypes[index] = kind;
}

const ChallengeLevel* ChallengeSet::GetLevel(int levelNumber) const {
  // at() throws if the ladder is still too short to hold the clamped level.
  return &levels.at(std::clamp(levelNumber, 1, MAX_FRUIT_LEVEL) - 1);
}

std::vector<ChallengeLevel*> ChallengeSet::CheckNumberOfLevelsComparedToMaxLevel() {
  const size_t before = levels.size();
  levels.resize(MAX_FRUIT_LEVEL);
  std::vector<ChallengeLevel*> added;
  // Pointers are taken after the resize, which may move the levels. A ladder of seven gives
  // pointers to levels 8 to 10.
  for (size_t i = before; i < levels.size(); ++i) added.push_back(&levels[i]);
  return added;
}

void ChallengeDictionary::Describe(Fields& fields) {
  ChallengeTable table;
  table.Describe(fields);
  table.Fill(*this, fields);
}

const ChallengeLevel* ChallengeDictionary::GetLevel(int level, FruitTypes type) const {
  // Sets are found by position, so they must stand in the order of the FruitTypes values.
  return challengeSets.at(static_cast<size_t>(type)).GetLevel(level);
}

std::vector<ChallengeSet*> ChallengeDictionary::CreateChallengeSetsIfNeeded(
    const std::vector<std::string>& fruitTypeNames) {
  return MatchToNames(challengeSets, fruitTypeNames);
}

}  // namespace tg
