/*
 * Works out reward amounts from the player's orchard and pays money, scrap or premium into the
 * profile. Money and the mystery fruit's value follow the orchard's average value, while scrap and
 * premium are fixed. The fruit is only built and returned here; keeping it is left to the caller.
 */
#include "game/progression/dog_house/reward_handler.h"

#include "engine/base/random.h"
#include "game/core/date_time_utilities.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/player_profile_handler.h"

namespace tg {
namespace {

// Stands in for an average of zero, which would make the money reward worth nothing.
constexpr double kEmptyOrchardValue = 50;

// A kind that several trees bear is listed once for each.
std::vector<const FruitDefinition*> FruitOfNextTier() {
  const MountainDefinition* mountain = PlayerProfileHandler::GetPlayerProfile_Mountain();
  const auto tiers = mountain->GetTreeStoreTierList()->GetListOfTreeStoreTiers();
  // Must come before the clamp, whose upper bound would be -1 for an empty list.
  if (tiers.empty()) return {};
  const int next = PlayerProfileHandler::GetPlayerProfile_TreeStoreTier() + 1;
  // On the last tier the clamp stays there: with 4 tiers and tier 3, next is 4 and becomes 3.
  const int tier = std::clamp(next, 0, static_cast<int>(tiers.size()) - 1);
  std::vector<const FruitDefinition*> kinds;
  for (const FruitTreeDefinition* tree : tiers[tier]->GetTrees()) {
    std::ranges::copy(tree->GetFruitPool(), std::back_inserter(kinds));
  }
  return kinds;
}

}  // namespace

double RewardHandler::GetOrchardAverageValue() {
  const double average = PlayerProfileHandler::GetAverageValueOfOrchard();
  return average == 0 ? kEmptyOrchardValue : average;
}

std::optional<Fruit> RewardHandler::GetMysteryFruit() {
  const std::vector<const FruitDefinition*> kinds = FruitOfNextTier();
  if (kinds.empty()) return std::nullopt;
  const FruitDefinition* kind = kinds[Random().Range(0, static_cast<int>(kinds.size()))];
  Fruit fruit(kind, DateTimeUtilities::GetDateTime());
  // With an average of 200 and a multiplier of 1.5 the fruit is worth 300.
  fruit.SetValue(GetOrchardAverageValue() * kind->GetValueMultiplier());
  return fruit;
}

bool RewardHandler::GiveMoneyReward() {
  PlayerProfileHandler::ChangePlayerProfile_Money(GetMoneyReward());
  return true;
}

bool RewardHandler::GiveScrapReward() {
  PlayerProfileHandler::ChangePlayerProfile_Scrap(GetScrapReward());
  return true;
}

bool RewardHandler::GivePremiumReward() {
  PlayerProfileHandler::ChangePlayerProfile_Premium(GetPremiumReward());
  return true;
}

}  // namespace tg
