/*
 * Expands the compact table into the full dictionary, a challenge for each slot of each level of
 * each fruit type. Describe reads and checks the authored rows; Fill then walks the ladders and
 * FillLevel builds the three challenges of one level. Line-ups and reward line-ups are shared by
 * all ladders and repeat in a cycle, with each ladder starting at its own offset.
 */
#include "game/progression/challenges/challenge_table.h"

#include "engine/text/localization.h"

namespace tg {

void ChallengeTable::KindRow::Describe(Fields& fields) {
  REQUIRED_FIELD(titles);
  REQUIRED_FIELD(goals);
  for (const std::string& title : titles)
    Localization::RequireTerm(fields.Source(), "ChallengeTitles/" + title);
  if (std::ranges::min(goals) < 1) fields.Error("every goal must be 1 or more");
}

void ChallengeTable::Ladder::Describe(Fields& fields) {
  FIELD(firstLineUp);
  REQUIRED_FIELD(moneyUnit);
}

void ChallengeTable::Describe(Fields& fields) {
  FIELD(kinds);
  FIELD(lineUps);
  FIELD(rewardLineUps);
  FIELD(rewards);
  FIELD(ladders);
}

void ChallengeTable::Fill(ChallengeDictionary& dictionary, Fields& fields) const {
  std::vector<std::string> names;
  for (FruitTypes type : EnumValues<FruitTypes>()) names.push_back(EnumName(type));
  // Map keys are unique, so equal sizes mean that no type lacks a ladder. The line-up lists must
  // not be empty because FillLevel takes a remainder by their sizes.
  if (ladders.size() != names.size() || lineUps.empty() || rewardLineUps.empty()) {
    return fields.Error("needs a ladder for each fruit type, line-ups and reward line-ups");
  }
  const std::vector<ChallengeSet*> sets = dictionary.CreateChallengeSetsIfNeeded(names);
  for (const auto& [type, ladder] : ladders) {
    // The names were gathered in enum order, so a type's numeric value serves as the position of
    // its set.
    const auto levels = sets[static_cast<size_t>(type)]->CheckNumberOfLevelsComparedToMaxLevel();
    for (int i = 0; i < MAX_FRUIT_LEVEL; ++i) FillLevel(*levels[i], i, ladder, fields);
  }
}

void ChallengeTable::FillLevel(ChallengeLevel& level, int index, const Ladder& ladder,
                               Fields& fields) const {
  // With firstLineUp 2 and 4 line-ups, the level at index 3 has step 5 and uses line-up 5 % 4 = 1.
  // The reward line-ups wrap by their own count.
  const size_t step = ladder.firstLineUp + index;
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
    const Kind kind = lineUps[step % lineUps.size()][slot];
    const ChallengeRewardTypes currency = rewardLineUps[step % rewardLineUps.size()][slot];
    // Checked before the calls to at() below, which would throw on a missing key. A failure ends
    // this level, and Fill goes on with the next.
    if (kind == Kind::None || !kinds.contains(kind) || !rewards.contains(currency)) {
      return fields.Error("has no goals for " + EnumName(kind) + " or no amounts for " +
                          EnumName(currency));
    }
    const KindRow& row = kinds.at(kind);
    // Only money scales with the ladder; other currencies pay the listed amount.
    const double unit = currency == ChallengeRewardTypes::Money ? ladder.moneyUnit : 1;
    std::unique_ptr<Challenge> challenge = Challenge::Create(kind, row.goals[index]);
    // With two titles and ten levels, index 4 gives 8 / 10 = 0 and index 5 gives 10 / 10 = 1.
    challenge->SetTitleLocalizationKey(row.titles[index * row.titles.size() / MAX_FRUIT_LEVEL]);
    challenge->SetRewardType(currency);
    challenge->SetRewardAmount(rewards.at(currency)[index] * unit);
    level.SetChallenge(slot, std::move(challenge));
    level.SetChallengeType(slot, kind);
  }
}

}  // namespace tg
