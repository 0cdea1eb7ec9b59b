/*
 * Checks when the upgrade notice offers a tree and what a run's fruit earns in the market menu.
 * The notice test sets exact balances and ownership in the player profile, then asks for
 * affordable upgrades; the menu test plays a run and presses buttons.
 */
#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/fruit/fruit_value_calculator.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/market/available_upgrade_notice.h"
#include "game/progression/market/fruit_market_menu.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;
using MarketTest = MenuJourney;

bool NoticesATreeWith(double money, int scrap) {
  // The profile is changed by differences, so the gap to the wanted balance is added.
  Profile::ChangePlayerProfile_Money(money - Profile::GetPlayerProfile_Money());
  Profile::ChangePlayerProfile_Scrap(scrap - Profile::GetPlayerProfile_Scrap());
  const auto found = AvailableUpgradeNotice::FindAffordable();
  return std::ranges::count(found, AvailableUpgradeNotice::Upgrades::Trees) > 0;
}

void OwnOnly(const FruitTreeDefinition* kind) {
  // Slot 0 must exist by now; it is emptied before the new tree goes in.
  Profile::RemovePlayerProfile_TreeAtSlot(0);
  ASSERT_TRUE(Profile::GivePlayerProfile_TreeAtSlot(FruitTree::CreateInstance(kind, ""), 0));
}

TEST_F(MarketTest, TheTreeNoticeFollowsTheNextKindAndThenTheNextTier) {
  const auto tiers =
      Profile::GetPlayerProfile_Mountain()->GetTreeStoreTierList()->GetListOfTreeStoreTiers();
  const auto kinds = tiers[1]->GetTrees();
  if (Profile::GetPlayerProfile_TreeSlots().empty()) Profile::GivePlayerProfile_TreeSlot();
  Profile::IncreasePlayerProfile_TreeStoreTier();
  for (const FruitTreeDefinition* next : kinds) {
    // Trees cost money, so a million scrap does not make up for being 1 short.
    EXPECT_FALSE(NoticesATreeWith(next->GetPurchaseCost() - 1, 1'000'000));
    EXPECT_TRUE(NoticesATreeWith(next->GetPurchaseCost(), 0));
    OwnOnly(next);
  }
  EXPECT_FALSE(NoticesATreeWith(1e20, tiers[2]->GetUnlockPrice() - 1));
  EXPECT_TRUE(NoticesATreeWith(0, tiers[2]->GetUnlockPrice()));

  // The store is already at index 1, so with four tiers two more steps would reach the last.
  for (size_t tier = 2; tier < tiers.size(); ++tier) Profile::IncreasePlayerProfile_TreeStoreTier();
  OwnOnly(tiers.back()->GetTrees().back());
  EXPECT_FALSE(NoticesATreeWith(1e20, 1'000'000));
}

TEST_F(MarketTest, AGatesBonusMultipliesTheBoostAndTheCardCanBeShared) {
  Do("run 1 Apple");
  FruitMarketMenu::StartMarketMenu(2);
  Wait(1);
  Press("Share");
  EXPECT_FALSE(CanPress("Sell"));  // The share sheet covers it.
  Back();
  // Read before the sale pays out; the 2 given to the menu times the boost's 3 makes 6.
  const double expected =
      Profile::GetPlayerProfile_Money() + 6 * FruitValueCalculator::GetValueOfCurrentFruit();
  Press("Premium Boost");
  EXPECT_EQ(Profile::GetPlayerProfile_Money(), std::round(expected));
}

}  // namespace
}  // namespace tg
