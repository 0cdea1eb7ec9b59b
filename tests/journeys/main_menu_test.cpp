/*
 * Checks the main menu's taps, drags and back key, the store and cannon buttons on it, and the
 * settings. Commands play the touches, and the JSON state that they return gives the open menus,
 * the texts and the places of the controls. MainMenuTest boots and skips the tutorials in its
 * constructor, so its tests begin on the menu. Where a restart matters, separate processes share
 * one data folder, and what one has saved is what the next one finds.
 */
#include "game/core/game_settings.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/dog_house/in_game_rewarder.h"
#include "game/services/limited_time_offer_profile.h"
#include "support/engine_test.h"
#include "support/game_process.h"

namespace tg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class MainMenuTest : public GameTest {
 protected:
  MainMenuTest() {
    Do("boot");
    Do("skip-tutorials");
  }
  static Json Menus() { return Do("state")["menus"]; }
};

TEST(StartUpTest, ATapSkipsTheTitleOnEveryStartButTheFirst) {
  // The folder outlives both rounds. The first process finds it empty and stays on the title
  // despite the tap; the second finds a save, and the same tap leads to the menu.
  const TemporaryFolder data;
  for (const char* expected : {"InitializationScene", "MainMenu"}) {
    GameProcess game(data.Path());
    game.Play({"wait 2", "tap 0.5 0.5", "wait 1.5"});
    EXPECT_EQ(game.Do("state")["scene"], expected);
    game.Do("boot");
    game.Do("skip-tutorials");
  }
}

TEST_F(MainMenuTest, ADragTurnsTheMountainAndOnlyATapPressesAButtonOnIt) {
  const Json before = Do("state");
  const Json cannon = FindControl(before, "Cannon");
  const double x = cannon["x"], y = cannon["y"];
  // This drag covers 0.12 of the width and turns the mountain. The one at the end covers 0.03 and
  // still counts as a tap on the button.
  Do(fmt::format("drag {} {} {} {}", x - 0.06, y, x + 0.06, y));
  Wait(1);
  EXPECT_EQ(Menus(), Json{"MainMenu"});
  EXPECT_NE(Do("state")["controls"], before["controls"]);

  // Off the button and back again, without turning the mountain.
  Do(fmt::format("down {} {}", x, y));
  // The finger ends where it began, so only its path tells this touch from a tap.
  for (const double dy : {-0.05, -0.1, -0.15, -0.1, -0.05, 0.0}) {
    Do(fmt::format("move {} {}", x, y + dy));
  }
  Play({"up", "wait 0.5"});
  EXPECT_EQ(Menus(), Json{"MainMenu"}) << "the button was forgotten when the finger left it";

  Do(fmt::format("drag {} {} {} {}", x, y, x + 0.03, y));
  EXPECT_EQ(Menus(), Json{"CannonMenu"});
  Do("back");
  EXPECT_EQ(Menus(), Json{"MainMenu"});
}

TEST_F(MainMenuTest, TheBackKeyAsksBeforeQuittingAndACancelResumes) {
  Do("back");
  Wait(0.5);
  EXPECT_EQ(Do("state")["paused"], true);
  Do("back");
  EXPECT_EQ(Do("state")["paused"], false);

  Do("back");
  Wait(0.5);
  Do("press Confirm");
  // The game can no longer give its state, so the raw answer is read for its error.
  EXPECT_EQ(Playtest::Execute("state")["error"], "the game has quit");
}

TEST_F(MainMenuTest, TheStoreButtonTellsOfAnOfferUntilItIsBought) {
  Wait(1);
  EXPECT_THAT(Texts(), Not(Contains("Deals!")));
  PlayerProfileHandler::GetLimitedTimeOfferProfile().TriggerLimitedTimeOffer(
      LimitedTimeOfferType::StarterPack);
  // Read without a wait: the open menu must show the offer as soon as it is triggered.
  EXPECT_THAT(Texts(), Contains("Deals!"));

  Play({"press Store", "wait 1", "press Buy Offer", "wait 0.6", "press Buy", "wait 0.6", "back",
        "wait 1"});
  // Stops here if the menu is not back, since the missing text would prove nothing on another
  // screen.
  ASSERT_EQ(Menus(), Json{"MainMenu"});
  EXPECT_THAT(Texts(), Not(Contains("Deals!")));
}

TEST_F(MainMenuTest, TheCannonIsUpgradedOnlyWithEnoughScrap) {
  // The upgrade costs 100 scrap. With 99 there is no button to find; one more brings it up, and
  // buying leaves 0.
  Do("give scrap 99");
  Do("press Cannon");
  Wait(0.5);
  EXPECT_EQ(FindControl(Do("state"), "Upgrade"), nullptr);

  Play({"give scrap 1", "wait 0.1", "press Upgrade", "wait 0.5", "press Confirm", "wait 0.5"});
  const Json state = Do("state");
  EXPECT_EQ(state["scrap"], 0);
  EXPECT_THAT(TextsOf(state), Contains(HasSubstr("250m")));
}

using SettingsTest = GameTest;

TEST_F(SettingsTest, EachChangeIsSavedAtOnceAndDeletingTheSaveStartsAfresh) {
  GameProcess earlier(dataFolder.Path());
  earlier.Do("boot");
  earlier.Do("skip-tutorials");
  earlier.Play({"give money 70", "press Settings", "wait 0.5", "press Music", "press High"});
  // Killed straight after the last press, so the next boot sees only what was saved at the time of
  // each change.
  earlier.Kill();

  Do("boot");
  EXPECT_FALSE(GameSettings::GetMusicStatus());
  EXPECT_EQ(GameSettings::GetSwipeSensativityMultiplier(), 4);
  // A new profile starts with 50, and the 70 given make 120. After the save is deleted it is 50
  // again.
  EXPECT_EQ(Do("state")["money"], 120);

  Play({"dog-reward Money", "press Settings", "wait 0.5", "press DeleteSave", "wait 0.5",
        "press Confirm", "boot"});
  EXPECT_FALSE(InGameRewarder::IsRewardClaimable()) << "it was rolled for the deleted profile";
  EXPECT_EQ(Do("state")["money"], 50);
}

}  // namespace
}  // namespace tg
