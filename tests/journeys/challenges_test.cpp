/*
 * Drives the challenge screen and checks both what it shows and what is stored. The first tests
 * run inside the test's own process: commands set the level and bars, presses act on the screen,
 * and the live progress object is read and written directly. The kill tests instead start separate
 * game processes on one temporary folder, so a later process finds just what the killed one had
 * stored. Each of those blocks ends its process before the next one opens the folder. Expected
 * values come from the run's own figures, which must be read before the step that pays them out.
 */
#include "engine/base/device.h"
#include "engine/ui/canvas.h"
#include "game/core/asset_loader.h"
#include "game/profile/player_profile.h"
#include "game/profile/saving/saving_handler.h"
#include "game/progression/challenges/challenge_displayer.h"
#include "game/ui/menus/ui_handler.h"
#include "support/game_process.h"
#include "support/menu_journey.h"
#include "support/screen_state.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// An apple's first level: 500 m for 40 money, 15 scrap for 20 scrap, 750 points for 3 premium.
class ChallengeScreenTest : public MenuJourney {
 protected:
  ChallengeScreenTest() { Do("run 1 Apple"); }

  // This is the game's live progress and not a copy, so a test that writes through it changes what
  // the screen shows next. It relies on the apple having progress, as the pointer is not checked.
  static ChallengeLevelProgress& Apple() {
    return *ChallengeHandler::GetChallengeInfo(FruitTypes::Apple).progress;
  }
  // The slot is part of the path because several rows can have a Collect button at once.
  static void CollectAll() {
    for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
      Press(fmt::format("Challenge {}/Prize/Collect", slot));
    }
  }
};

// Two of three challenges are full, so the level must stay at 1 after both rewards are taken. The
// first Back comes with a reward still open and must not leave the screen; the second one does.
TEST_F(ChallengeScreenTest, TheRunCountsAndContinuingWaitsForEveryReward) {
  Wait(3);
  const Json before = Do("state");
  Do("challenges 1 0 1 1");
  Wait(2);
  // The command puts the first bar at 0, so all that it holds now is the run's distance: 100 m
  // would give 0.2. The tolerance of 0.01 stands for 5 m.
  EXPECT_NEAR(Apple().GetProgress(0), before["run"]["distance"].get<double>() / 500, 0.01);
  Press("Challenge 1/Prize/Collect");
  Back();
  EXPECT_FALSE(CanPress("Continue"));
  Press("Challenge 2/Prize/Collect");

  Back();
  const Json after = Do("state");
  EXPECT_EQ(after["menus"], Json{"LeaderboardMenu"});
  EXPECT_EQ(after["scrap"], before["scrap"].get<int>() + 20);
  EXPECT_EQ(after["premium"], before["premium"].get<int>() + 3);
  EXPECT_EQ(Apple().GetCurrentLevel(), 1);
}

TEST_F(ChallengeScreenTest, ThreeCollectedRewardsRaiseOneLevelAndOfflineLeadsHome) {
  Do("challenges 4 1 1 1");
  Wait(1.5);
  CollectAll();
  Wait(1);
  EXPECT_THAT(Texts(), IsSupersetOf({"Apple level up!", "Starts fresher!"}));
  EXPECT_FALSE(CanPress("Continue"));
  Wait(2.5);
  EXPECT_THAT(Texts(), Contains("Apple level 5"));
  // One sum covers all three slots, since progress is not negative: the new level must start
  // empty.
  EXPECT_EQ(Apple().GetProgress(0) + Apple().GetProgress(1) + Apple().GetProgress(2), 0);

  // Being offline changes where Continue leads: to the main menu and not to the leaderboard of the
  // test above.
  Device().isOnline = false;
  Press("Continue");
  Wait(3);
  EXPECT_EQ(Do("state")["scene"], "MainMenu");
}

TEST_F(ChallengeScreenTest, TheLastLevelCompletesTheLadder) {
  Do("challenges 10 1 1 1");
  Wait(1.5);
  CollectAll();
  // Continue is held back while the last level-up plays, and is offered once that is over.
  EXPECT_FALSE(CanPress("Continue"));
  Wait(3.5);
  EXPECT_TRUE(CanPress("Continue"));
  EXPECT_THAT(Texts(), testing::AllOf(Contains("Complete"), Not(Contains("Apple level 10"))));
  EXPECT_TRUE(Apple().IsMaxedOut());
}

TEST_F(ChallengeScreenTest, ARewardIsMarkedCollectedInTheSaveThatPaysIt) {
  Do("challenges 1 1 0 0");
  Wait(1.5);
  Press("Collect");
  std::unique_ptr<PlayerProfile> saved;
  // The profile arrives through a callback, so the test lets frames pass until it has come, for up
  // to a second.
  SavingHandler::LoadPlayerProfile([&](auto profile) { saved = std::move(profile); });
  ASSERT_TRUE(Playtest::WaitUntil([&] { return saved != nullptr; }, 1));
  // The 50 is the starting money and the 40 the first reward. Payment and mark are read from the
  // same save; if the mark were missing there, a restart could pay the reward again.
  EXPECT_EQ(saved->GetMoney(), 50 + 40);
  EXPECT_TRUE(saved->GetChallengeProfile().GetProgress(FruitTypes::Apple).HasCollectedReward(0));
}

// The sale stores the run, and the screen that follows still fills the bars from before it.
TEST_F(ChallengeScreenTest, AfterASaleTheBarsRiseFromWhereTheRunFoundThem) {
  Apple().SetProgress(2, 0.2f);  // 150 of the 750 points.
  Play({"autoplay 90 sell", "wait 2"});
  const Json run = Do("state")["run"];
  const double distance = run["distance"], scrap = run["scrap"], tricks = run["tricks"];
  // With 300 trick points this is 0.2 + 0.4 = 0.6; with 900 it would be 1.4 and is capped at 1.
  const float points = std::min(1.f, 0.2f + static_cast<float>(tricks) / 750);
  Do("press Sell");
  // No wait comes between the press and this line, so the sale itself must have stored the run.
  EXPECT_NEAR(Apple().GetProgress(2), points, 1e-5);

  // The bars have risen for a frame when it is seen open.
  ASSERT_TRUE(Playtest::WaitUntil(&UIHandler::IsMenuOpen_ChallengeUpdateMenu, 9));
  // The stored bars may be full already, but the screen must still show them as they were before
  // the run.
  EXPECT_THAT(Texts(), Not(Contains("Complete")));
  EXPECT_THAT(Controls(), Not(Contains("Collect")));
  Wait(1);
  // Each comparison counts as 0 or 1. A run of 620 m, 9 scrap and points at 0.6 gives 1. The first
  // two bars start empty, so the run's figures decide them alone.
  const long completed = (distance >= 500) + (scrap >= 15) + (points >= 1);
  ASSERT_GT(completed, 0) << "the run is to complete a challenge";
  EXPECT_EQ(std::ranges::count(Texts(), std::string("Complete")), completed);
  EXPECT_EQ(std::ranges::count(Controls(), std::string("Collect")), completed);
  EXPECT_NEAR(Apple().GetProgress(2), points, 1e-5) << "the screen adds the run again";
}

// With slot 0 finished, the viewer opens on slot 1. Two steps on go to slot 2 and then round to
// slot 0, which is shown although it is finished.
TEST_F(ChallengeScreenTest, TheViewerStartsAtTheFirstOpenChallengeAndWraps) {
  Apple().SetProgress(0, 1);
  SceneObject* canvas = SceneObject::Create("Canvas");
  canvas->AddComponent<Canvas>()->SetSortingOrder(10);
  Instantiate(AssetLoader::GetUIMenuTemplate("Challenge Viewer"), canvas)
      ->GetComponent<ChallengeInfoScroller>()
      ->InitWithFruitType(FruitTypes::Apple);
  Wait(1);
  EXPECT_THAT(Texts(), IsSupersetOf({"Shiny Things", "1/3", "Apple level 1"}));
  Press("Next Challenge");
  Press("Next Challenge");
  EXPECT_THAT(Texts(), Contains("Keep Rolling"));
}

// What a run earned on the challenge screen, and a level that it raised, outlast a kill there.
TEST(ChallengeKillTest, TheRunsProgressAndTheLevelItRaisedAreKept) {
  const TemporaryFolder data;
  const std::vector<std::string> seed = {"--seed", "7"};
  // Counts the rewards that still wait, as each has a Collect control of its own.
  const auto collectable = [](GameProcess& game) {
    return std::ranges::count(ControlsOf(game.Do("state")), std::string("Collect"));
  };
  // A fruit that dies as it leaves the cannon completes no challenge of the level.
  const auto openAfterAShortRun = [](GameProcess& game) {
    // Ends a run almost at once just to reach the challenge screen again, so whatever can be
    // collected there was stored by an earlier process.
    game.Play({"boot", "run 1 Apple", "splat", "wait 2", "press Compost", "wait 3"});
    EXPECT_EQ(game.Do("state")["menus"], Json{"UI_ChallengeUpdateMenu"});
  };
  {
    GameProcess game(data.Path(), seed);
    game.Play({"boot", "skip-tutorials", "run 1 Apple", "autoplay 90 sell", "wait 2", "press Sell",
               "wait 6"});
    ASSERT_EQ(game.Do("state")["menus"], Json{"UI_ChallengeUpdateMenu"});
    ASSERT_EQ(collectable(game), 3) << "the run is to complete every challenge of the level";
    // The kill comes with all three rewards earned and none collected.
    game.Kill();
  }
  {
    GameProcess game(data.Path(), seed);
    openAfterAShortRun(game);
    ASSERT_EQ(collectable(game), 3) << "the completed challenges wait to be collected";
    for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
      game.Play({fmt::format("press Challenge {}/Prize/Collect", slot), "wait 0.6"});
    }
    // The kill that follows lands while the level-up is being shown, after the last reward was
    // taken.
    game.Do("wait 1");
    EXPECT_THAT(TextsOf(game.Do("state")), Contains("Apple level up!"));
    game.Kill();
  }
  GameProcess game(data.Path(), seed);
  openAfterAShortRun(game);
  game.Do("wait 1.5");
  // The raised level must be there, but its celebration must not play a second time.
  EXPECT_THAT(TextsOf(game.Do("state")),
              AllOf(Contains("Apple level 2"), Not(Contains("Apple level up!"))));
}

// A game killed anywhere from a sale to the end of the challenge screen that follows keeps the
// run's progress, added once. A coconut's first level: 1500 m over runs, a ride in one run, 250
// trick points in one run.
struct SaleKill {
  const char* name;
  std::vector<std::string> sale;  // From the start of the run; the sale is the last command.
  // At 0 no wait is sent at all, and the kill follows the sale command directly.
  double secondsAfterSale;
};

// GoogleTest finds this by its argument's namespace and prints the case's name in messages, where
// it would otherwise dump the struct's bytes.
void PrintTo(const SaleKill& kill, std::ostream* stream) { *stream << kill.name; }

class ChallengeSaleKillTest : public testing::TestWithParam<SaleKill> {};

TEST_P(ChallengeSaleKillTest, TheRunIsStoredOnce) {
  const TemporaryFolder data;
  const std::vector<std::string> seed = {"--seed", "7"};
  Json run;
  {
    GameProcess game(data.Path(), seed);
    game.Play({"boot", "skip-tutorials", "run 1 Coconut"});
    for (const std::string& command : GetParam().sale) {
      // Read before each command, so that after the loop it holds the figures from just before the
      // last one, the sale.
      run = game.Do("state")["run"];
      game.Do(command);
    }
    if (GetParam().secondsAfterSale > 0)
      game.Do(fmt::format("wait {}", GetParam().secondsAfterSale));
    game.Kill();
  }
  GameProcess game(data.Path(), seed);
  game.Play({"boot", "wait 2"});
  const Json stored = game.Do("saves")["local"]["challenges"]["Coconut"];
  ASSERT_TRUE(stored.is_object()) << "no progress is stored";
  EXPECT_EQ(stored["level"], 1);
  // A run of 600 m must give 0.4. Had the restart added it again, 0.8 would be stored.
  EXPECT_NEAR(stored["progress"][0], run["distance"].get<double>() / 1500, 1e-4);
  // Several rides still fill the bar only once: three mounts count as 1.
  EXPECT_EQ(stored["progress"][1], std::min(run["mounts"].get<int>(), 1));
  // 100 trick points give 0.4, and 400 are capped at 1.
  EXPECT_NEAR(stored["progress"][2], std::min(run["tricks"].get<double>() / 250, 1.), 1e-4);
}

// The sale has to stay the last command in both lists, because the figures are taken just before
// it and the wait is counted from it.
const std::vector<std::string> kMarketSale = {"autoplay 90 sell", "wait 2", "press Sell"};
const std::vector<std::string> kDeadSale = {"autoplay 12", "splat", "wait 2", "press Compost"};

// The sold notice lasts 4 s before the screen opens, and its bars rise for 0.7 s; the coins of a
// dead sale fly for about 2.5 s.
INSTANTIATE_TEST_SUITE_P(, ChallengeSaleKillTest,
                         testing::Values(SaleKill{"AtTheSale", kMarketSale, 0},
                                         SaleKill{"OnTheSoldNotice", kMarketSale, 1},
                                         SaleKill{"AsTheNoticeEnds", kMarketSale, 3.9},
                                         SaleKill{"WhileTheBarsRise", kMarketSale, 4.3},
                                         SaleKill{"OnTheScreen", kMarketSale, 6},
                                         SaleKill{"AtTheDeadSale", kDeadSale, 0},
                                         SaleKill{"WhileTheCoinsFly", kDeadSale, 0.5},
                                         SaleKill{"OnTheScreenAfterTheDeadSale", kDeadSale, 4}),
                         [](const auto& kill) { return kill.param.name; });

}  // namespace
}  // namespace tg
