// The compact form in which all the challenge ladders are authored.
#pragma once

#include "engine/assets/fields.h"
#include "game/progression/challenges/challenge_dictionary.h"

namespace tg {

class ChallengeTable {
 public:
  void Describe(Fields& fields);
  // Reports through `fields` what the table lacks.
  void Fill(ChallengeDictionary& dictionary, Fields& fields) const;

 private:
  using Kind = ChallengeData::ChallengeTypes;
  template <class T>
  using PerLevel = std::array<T, MAX_FRUIT_LEVEL>;
  template <class T>
  using PerSlot = std::array<T, CHALLENGES_PER_LEVEL>;

  struct KindRow {
    void Describe(Fields& fields);

    std::array<std::string, 2> titles;  // For the lower and the upper half of a ladder.
    PerLevel<float> goals{};
  };

  struct Ladder {
    void Describe(Fields& fields);

    int firstLineUp = 0;
    double moneyUnit = 1;
  };

  void FillLevel(ChallengeLevel& level, int index, const Ladder& ladder, Fields& fields) const;

  std::map<Kind, KindRow> kinds;
  std::vector<PerSlot<Kind>> lineUps;
  std::vector<PerSlot<ChallengeRewardTypes>> rewardLineUps;
  std::map<ChallengeRewardTypes, PerLevel<double>> rewards;
  std::map<FruitTypes, Ladder> ladders;
};

}  // namespace tg
