// What the dog house and the away reward pay.
#pragma once

#include "game/profile/fruit/fruit.h"

namespace tg {

class RewardHandler {
 public:
  // An empty orchard counts as a modest one.
  static double GetOrchardAverageValue();
  static double GetMoneyReward() { return GetOrchardAverageValue(); }
  static int GetScrapReward() { return 50; }
  static int GetPremiumReward() { return 5; }
  // A taste of the tree store's next tier. Empty if that tier has no fruit.
  static std::optional<Fruit> GetMysteryFruit();

  static bool GiveMoneyReward();
  static bool GiveScrapReward();
  static bool GivePremiumReward();
};

}  // namespace tg
