/*
 * Buys packs, limited-time offers and ad rewards through the store's own controls, then checks
 * balances, texts and open menus. A `service` command sets how the store or the ads answer from
 * then on, so it comes before the press that it is meant to affect. The note on the purchase sheet
 * shows whether a press got as far as the sheet.
 */
#include "engine/scene/scenes.h"
#include "engine/text/localization.h"
#include "engine/ui/scroll_view.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/services/store/premium_store_button.h"
#include "game/ui/menus/ui_handler.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class StoreJourney : public MenuJourney {
 protected:
  static void Offer(LimitedTimeOfferType type) {
    PlayerProfileHandler::GetLimitedTimeOfferProfile().TriggerLimitedTimeOffer(type);
  }
  static std::string SheetNote() { return Localization::GetTranslation("Local/StoreNote"); }
};

TEST_F(StoreJourney, APackIsBoughtOnceAndLeavingThenSkipsTheFreeOffer) {
  Press("Store");
  // The silent service leaves the first purchase unanswered. The same button must then stay inert,
  // even though the service would answer the second press.
  Do("service store silent");
  Press("CurrencyTeir1");
  Do("service store ok");
  Press("CurrencyTeir1");
  EXPECT_THAT(Texts(), Not(Contains(SheetNote()))) << "the first press is still waiting";

  Press("CurrencyTeir2");
  Press("Cancel");
  // Cancelling leaves the 50 gems of a new profile; buying adds 160, which makes 210.
  EXPECT_EQ(Balance("premium"), 50);
  Press("CurrencyTeir2");
  Press("Buy");
  EXPECT_EQ(Balance("premium"), 210);
  EXPECT_FALSE(FindInScene<ScrollView>()->vertical);
  Wait(6);
  EXPECT_TRUE(FindInScene<ScrollView>()->vertical);

  Press("Back");
  EXPECT_FALSE(UIHandler::IsMenuOpen_PremiumStoreMenu());
}

TEST_F(StoreJourney, AFailureWithoutAProductFreesTheButton) {
  Press("Store");
  Do("service store silent");
  Press("CurrencyTeir1");
  // The product is null here, so the button has to free itself without looking at it. The sheet
  // opening on the next press proves that it did.
  FindInScene<PremiumStoreButton>()->PurchaseComplete(false, nullptr,
                                                      PurchaseFailureReason::Unknown);
  Do("service store ok");
  Press("CurrencyTeir1");
  EXPECT_THAT(Texts(), Contains(SheetNote()));
}

TEST_F(StoreJourney, TheStarterPackCountsDownAndIsBought) {
  Offer(LimitedTimeOfferType::StarterPack);
  Press("Store");
  Wait(1);
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"Starter Pack", "2d left", "+  +  160  +  400"}));
  Press("Buy Offer");
  Press("Buy");
  EXPECT_EQ(Balance("premium"), 210);
  EXPECT_EQ(Balance("scrap"), 400);
  EXPECT_THAT(Texts(), Not(Contains("Starter Pack")));
}

TEST_F(StoreJourney, TheScrapBundleExpiresWhileThePlayerWatches) {
  Offer(LimitedTimeOfferType::ScrapBundle);
  Press("Store");
  // The skip leaves 10 s of the three days. After 0.9 s at most 9.1 s remain, shown as 9; after 2
  // s more, 7.1 s, shown as 7; the last 8 s pass the end.
  Time::Skip(3 * 24 * 3600 - 10);
  Wait(0.9);
  EXPECT_THAT(Texts(), Contains("9s left"));
  Wait(2);
  EXPECT_THAT(Texts(), Contains("7s left"));
  Wait(8);
  EXPECT_THAT(Texts(), Not(Contains("Scrapped Rocket")));
}

TEST_F(StoreJourney, AWatchedAdPaysHoweverImpatientlyItsPageIsLeft) {
  Press("Store");
  Press("Back");
  Press("Free Scrap");
  ASSERT_TRUE(Playtest::WaitUntil([] { return !CanPress("Skip"); }, 10));
  Wait(0.1);
  EXPECT_FALSE(CanPress("No Thanks"));
  Do("back");
  Wait(1);
  EXPECT_EQ(Balance("scrap"), 15);
  Press("No Thanks");
}

TEST_F(StoreJourney, LeavingEmptyHandedOffersCurrencyForAnAd) {
  Press("Store");
  Press("Back");
  // The first ad of each gift is skipped and the second watched. The totals, 15 scrap and 50 + 3
  // gems, leave no room for pay from a skipped one.
  for (const char* gift : {"Free Scrap", "Free Premium"}) {
    Press(gift);
    Press("Skip");
    Wait(4);
    Press(gift);
    Wait(8);
  }
  EXPECT_EQ(Balance("scrap"), 15);
  EXPECT_EQ(Balance("premium"), 53);

  Do("service ads fail");
  Press("Free Scrap");
  Wait(4);
  EXPECT_FALSE(CanPress("Free Premium")) << "greyed while there is no ad";
  Press("No Thanks");
  EXPECT_FALSE(UIHandler::IsMenuOpen_PremiumStoreMenu());
}

using OfflineStoreJourney = GameTest;

TEST_F(OfflineStoreJourney, SaysSoAndCanBeLeft) {
  // The failure is set before the boot, so the store is never reachable in this session.
  for (const char* step :
       {"service store fail", "boot", "skip-tutorials", "wait 1", "press Store", "wait 1"})
    Do(step);
  const std::vector<std::string> texts = Texts();
  EXPECT_THAT(texts, Contains(HasSubstr("can't be reached")));
  EXPECT_THAT(texts, Not(Contains("Some Chunks")));
  Do("press Back");
  Wait(0.6);
  Do("press No Thanks");
  EXPECT_FALSE(UIHandler::IsMenuOpen_PremiumStoreMenu());
}

}  // namespace
}  // namespace tg
