/*
 * Opens the leaderboard menu on a bare scene or after a played run, and checks the texts that it
 * shows. OpenAfterRun may report a distance before it opens the menu, and Leave goes back through
 * that menu's Continue button, so it needs the menu open. The rank counts and the rows arrive over
 * time, so the tests poll or wait before they read them. The last test checks a single row without
 * the menu.
 */
#include "engine/audio/audio.h"
#include "engine/text/text.h"
#include "game/run/player_character.h"
#include "game/services/leaderboard/leaderboard_handler.h"
#include "game/services/leaderboard/leaderboard_menu.h"
#include "game/ui/menus/ui_handler.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

class LeaderboardJourney : public MenuJourney {
 protected:
  // A bare scene stands in for the run that has just ended.
  static void OpenAfterRun(int metres, int bestBefore) {
    AddContent("Scene: {After Run: {children: [{use: Scene Handlers}]}}");
    Scenes::Load("After Run");
    Wait(2);
    // With 0 metres nothing is reported, which gives a board on which the player has no place.
    if (metres > 0) LeaderboardHandler::CheckToReportScore(metres, bestBefore);
    UIHandler::OpenMenu_LeaderboardMenu();
  }
  static void Leave() {
    Do("press Continue");
    Wait(4);
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  }
  // Polls for up to 5 seconds for a text that matches as a whole, so a number shown only briefly
  // during the count can still be caught.
  static void WaitForText(const std::string& text) {
    EXPECT_TRUE(Playtest::WaitUntil([&] { return std::ranges::count(Texts(), text) > 0; }, 5))
        << text;
  }
};

TEST_F(LeaderboardJourney, AFirstScoreCountsToItsRankAndIsListedAmongRivals) {
  OpenAfterRun(1500, 0);
  WaitForText("You're on a roll!");
  // The order matters: the count passes 39 before it ends on 19, the rank that the rows confirm
  // below.
  WaitForText("39");
  WaitForText("19");
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_CountUp"), 1) << "the count ticks";
  Wait(5);
  EXPECT_THAT(Texts(), IsSupersetOf({"18. Twig Bot", "19. You", "1,500m", "20. Jelly Bot"}));
  Do("press Top 20 Tab");
  Wait(0.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"Boulder Bot", "4. Zest Bot", "19. You"}));
  Leave();

  // 100 m does not beat the best of 1,500 m, so the rank stays and the total of starts is still
  // the 1 from the first visit.
  OpenAfterRun(100, 1500);
  WaitForText("Current Rank");
  Leave();
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_CountUp"), 1) << "a rank that stays has no count";
  OpenAfterRun(1600, 1500);
  WaitForText("New Highscore!");
}

TEST_F(LeaderboardJourney, TheDistanceOfASoldRunReachesTheBoard) {
  Do("run 1 Apple");
  Do("autoplay 6");
  const int metres = Do("state")["run"]["distance"];
  PlayerCharacter::SellAndCollectCurrentFruit();
  UIHandler::OpenMenu_LeaderboardMenu();
  Wait(4);
  EXPECT_THAT(Texts(), Contains(testing::EndsWith(". You")));
  EXPECT_EQ(LeaderboardHandler::GetPlayerLeaderboardEntry().value, metres);
}

TEST_F(LeaderboardJourney, APlayerWithoutAPlaceSeesTheTop20) {
  OpenAfterRun(0, 0);
  WaitForText("Boulder Bot");
  EXPECT_THAT(Texts(), Contains(HasSubstr("no place")));
  EXPECT_THAT(Texts(), Not(Contains("Current Rank")));
  Do("press Rivals Tab");
  Wait(0.5);
  EXPECT_THAT(Texts(), IsSupersetOf({"Boulder Bot", "4. Zest Bot"})) << "the rivals are the top";
}

TEST_F(LeaderboardJourney, ASilentBoardSaysSoAndCanBeLeft) {
  Do("service leaderboard silent");
  OpenAfterRun(1500, 0);
  Wait(11);
  EXPECT_THAT(Texts(), Contains(HasSubstr("isn't answering")));
  Leave();
}

TEST_F(LeaderboardJourney, NamesAreNeverReadAsTags) {
  // Tags, quotes and a character outside the 16-bit range must all come back as plain text behind
  // the rank.
  const std::string name = "<color=#FF0000><sprite name=\"ad\">\U0001F34E";
  auto* row = ComponentOf<LeaderboardEntry>(Spawn("use: Leaderboard Flat"));
  row->SetLeaderboardData(7, name, 10);
  EXPECT_EQ(row->Object()->Find("Name")->GetComponent<Text>()->VisibleText(), "7. " + name);
}

}  // namespace
}  // namespace tg
