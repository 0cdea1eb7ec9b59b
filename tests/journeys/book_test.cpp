/*
 * Checks the fruit book through its menus: what it lists as fruit are discovered, and when it
 * keeps its scroll position. Discoveries are made by command while the book is closed, and the
 * book is then visited again to read its texts.
 */
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/ui/effects/sparkles.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using namespace testing;
using Book = MenuJourney;

TEST_F(Book, FillsAsFruitAreFound) {
  Visit("Book");
  EXPECT_THAT(Texts(), Contains("Fruit found: 0/66"));
  EXPECT_FALSE(CanPress("Apple"));
  Back();

  Do("discover Granny Apple");
  // Meters are kept for the type Apple, not for the single kind Granny Apple, so they appear on
  // the type's page.
  PlayerProfileHandler::GetPlayerProfile_FruitStats().GetStats(FruitTypes::Apple).metersTravelled =
      1234;
  Visit("Book");
  EXPECT_FALSE(FindInScene<UISparkleSystem>());
  for (int opening = 0; opening < 2; ++opening) {
    Press("Apple");
    EXPECT_THAT(Texts(), IsSupersetOf({"Discovered 1/3", "Granny Apple", "Apple level 1"}));
    EXPECT_THAT(Texts(), Contains("???").Times(2));
    Do("drag 0.5 0.2 0.5 0.8");
    Wait(1);
    EXPECT_THAT(Texts(), Contains("1,234m").Times(1));
    Back();
  }
  Back();

  // These complete the type, three of three, which is what brings the sparkles that were absent at
  // one of three.
  Do("discover Apple");
  Do("discover King Apple");
  Visit("Book");
  EXPECT_THAT(Texts(), Contains("Fruit found: 3/66"));
  EXPECT_TRUE(FindInScene<UISparkleSystem>());
}

TEST_F(Book, KeepsItsPlaceOnlyWhenComingBackFromAType) {
  // A type without any find can't be pressed, so the pumpkin is needed to make Festive open.
  Do("discover Pumpkin");
  Visit("Book");
  for (int flings = 0; flings < 2; ++flings) {
    Do("drag 0.5 0.2 0.5 0.8");
    Wait(2);
  }
  Press("Festive");
  Back();
  // Still in reach without a new drag, so the list kept its place. Leaving the book and visiting
  // it again starts from the top, where Festive is out of reach.
  EXPECT_TRUE(CanPress("Festive"));
  Back();
  Visit("Book");
  EXPECT_FALSE(CanPress("Festive"));
}

}  // namespace
}  // namespace tg
