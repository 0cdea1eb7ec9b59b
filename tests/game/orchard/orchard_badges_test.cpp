/*
 * Opens the orchard with one tree planted and a set balance, and checks whether the store button
 * shows its badge. Each offer sits on one side of a price, so neighbouring cases pin down the
 * exact limit.
 */
#include "game/orchard/orchard_badges.h"
#include "game/core/asset_loader.h"
#include "game/core/date_time_utilities.h"
#include "game/orchard/fruit_tree.h"
#include "game/profile/player_profile_handler.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;

// The first tier sells trees for 50, 150 and 500, and the next costs 200 scrap.
struct StoreOffer {
  const char* name;
  const char* tree;  // In the only slot.
  int tier;
  double money;
  int scrap;
  bool isDue;
};

class StoreBadge : public MenuJourney, public testing::WithParamInterface<StoreOffer> {};

// A better tree than the one owned must be affordable: with the 50 tree, 149 is too little and 150
// is enough. Cheaper trees do not count. Once the best tree of the tier is owned, the scrap for
// the next tier decides, with 199 too little and 200 enough.
TEST_P(StoreBadge, WalksTheTierFromItsBestTreeToTheFirstOwnedThenLooksAhead) {
  const StoreOffer& offer = GetParam();
  // The slot has to be emptied first, since a taken slot refuses another tree.
  Profile::RemovePlayerProfile_TreeAtSlot(0);
  Profile::GivePlayerProfile_TreeAtSlot(
      FruitTree::CreateInstance(AssetLoader::GetTreeDefinition(offer.tree),
                                DateTimeUtilities::GetDateTime()),
      0);
  for (int tier = 0; tier < offer.tier; ++tier) Profile::IncreasePlayerProfile_TreeStoreTier();
  // The handler takes changes and not totals, so the difference to the current balance is passed.
  Profile::ChangePlayerProfile_Money(offer.money - Profile::GetPlayerProfile_Money());
  Profile::ChangePlayerProfile_Scrap(offer.scrap - Profile::GetPlayerProfile_Scrap());
  Press("Orchard");

  const auto* badge = FindInScene<StoreButtonNotificationBadge>();
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->Object()->Find("Badge")->IsActive(), offer.isDue);
}

INSTANTIATE_TEST_SUITE_P(
    , StoreBadge,
    testing::Values(StoreOffer{"NothingBetterWithinReach", "Basic Apple Tree", 0, 149, 0, false},
                    StoreOffer{"ABetterTree", "Basic Apple Tree", 0, 150, 0, true},
                    StoreOffer{"OnlyACheaperTree", "Sunny Orange Tree", 0, 499, 0, false},
                    StoreOffer{"TheBestTreeOwnedAndTheNextTierDear", "Zesty Lemon Tree", 0, 1e6,
                               199, false},
                    StoreOffer{"TheNextTier", "Zesty Lemon Tree", 0, 0, 200, true},
                    StoreOffer{"TheLastTierDone", "Ultimate Tree", 5, 1e12, 100000, false}),
    [](const auto& offer) { return offer.param.name; });

}  // namespace
}  // namespace tg
