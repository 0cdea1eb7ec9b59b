// Every way in which a run ends, played by touch, and what is in the purse after a restart.
#include <gmock/gmock.h>

#include "support/game_process.h"
#include "support/screen_state.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

using testing::Contains;
using testing::Not;

constexpr double kStartingMoney = 50;
constexpr int kStartingPremium = 50;
constexpr double kFruitValue = 10;  // Of a common fruit that `run` equips.
// Long enough for an ad to end and its reward to be given; a shorter wait would count as leaving
// it early.
constexpr const char* kWatchAd = "wait 7";

// A run of 1000 m with 500 trick points gives 10 * (1 + 1 + 0.05) = 20.5.
double FreshValue(const Json& run) {
  return kFruitValue *
         (1 + 0.001 * run["distance"].get<double>() + 0.0001 * run["tricks"].get<double>());
}

// A dead fruit is paid by distance alone, without tricks: 999 m give 10 * 0.0005 * 1000 = 5.
double DeadValue(const Json& run) {
  return kFruitValue * 0.0005 * (1 + run["distance"].get<double>());
}

// Each test plays one game process from a fresh folder and finishes, where money matters, by
// killing it and reading the purse in a second one.
class EndingsJourney : public testing::Test {
 protected:
  EndingsJourney() { game->Play({"boot", "skip-tutorials"}); }

  Json State() { return game->Do("state"); }
  std::vector<std::string> Controls() { return ControlsOf(State()); }
  // Taps where the controls are now, one straight after the other.
  void Mash(std::initializer_list<std::string> names) {
    // The positions are read once, before the first tap. Later taps therefore land where a control
    // was, even if an earlier tap has closed it, which is how double taps and taps on a closing
    // screen are tried.
    const Json state = State();
    for (const std::string& name : names) {
      const Json control = FindControl(state, name);
      ASSERT_FALSE(control.is_null()) << name;
      game->Do("tap " + control["x"].dump() + " " + control["y"].dump());
    }
  }

  // Each gives the run's figures.
  Json RollToMarket() {
    game->Play({"autoplay 90 sell", "wait 2"});
    EXPECT_THAT(Controls(), Contains("Sell"));
    return State()["run"];
  }
  // The figures are read after the death, so they are final for that life.
  Json Die() {
    game->Play({"autoplay 4", "splat", "wait 2"});
    return State()["run"];
  }

  void ExpectPaidAfterRestart(double money, const Json& run, int premiumSpent) {
    game->Kill();
    // Replaces the killed process with a new one on the same folder, so what follows comes from
    // the save.
    game.emplace(folder.Path());
    game->Play({"boot"});
    const Json state = State();
    // The purse holds whole money, so the sum is rounded and not the payment by itself. Scrap
    // starts at none, and so must equal what the run found.
    EXPECT_EQ(state["money"], std::round(kStartingMoney + money));
    EXPECT_EQ(state["scrap"], run["scrap"]);
    EXPECT_EQ(state["premium"], kStartingPremium - premiumSpent);
  }

  // Must be declared before the game, which takes its path when it is built and has to be gone
  // before the folder is.
  TemporaryFolder folder;
  std::optional<GameProcess> game{folder.Path()};
};

TEST_F(EndingsJourney, APlainSalePaysOnceAndLeadsToTheChallenges) {
  game->Play({"run 1 Apple"});
  const Json run = RollToMarket();
  EXPECT_GT(run["scrap"], 0);
  // The first tap decides. The second Sell must not pay again, and the boost and Roll On must no
  // longer do anything.
  Mash({"Sell", "Sell", "Premium Boost", "Roll On"});
  game->Play({"away 1", "wait 2"});
  EXPECT_EQ(Controls(), std::vector<std::string>{"Continue"});
  EXPECT_THAT(State()["texts"], Contains(std::to_string(std::lround(FreshValue(run)))));
  game->Play({"wait 8", "away 1"});
  EXPECT_EQ(State()["menus"], Json{"UI_ChallengeUpdateMenu"});
  ExpectPaidAfterRestart(FreshValue(run), run, 0);
}

TEST_F(EndingsJourney, APremiumSaleCostsFiveAndPaysThreefold) {
  // Leaves 4 premium, one short of the price, so the boost is not offered until one more is given.
  game->Play({"run 1 Apple", "give premium -46"});
  const Json run = RollToMarket();
  EXPECT_THAT(Controls(), Not(Contains("Premium Boost")));
  game->Play({"give premium 1", "wait 0.1"});
  Mash({"Premium Boost", "Premium Boost", "Sell"});
  game->Play({"back", "wait 1"});
  EXPECT_EQ(State()["menus"], Json{"UI_ChallengeUpdateMenu"});
  // All 50 count as spent: 46 taken away, 1 given back and 5 paid leave none. A second charge for
  // the double tap would show here.
  ExpectPaidAfterRestart(3 * FreshValue(run), run, kStartingPremium);
}

TEST_F(EndingsJourney, OnlyAnAdWatchedToItsEndDoublesTheSale) {
  game->Play({"run 1 Apple"});
  const Json run = RollToMarket();
  // The ad is left after a second, and the sale must stay open and unpaid.
  game->Play({"press Ad Boost", "wait 1", "back", "wait 4"});
  EXPECT_EQ(State()["money"], kStartingMoney);
  Mash({"Ad Boost", "Ad Boost", "Sell"});
  game->Play({kWatchAd});
  ExpectPaidAfterRestart(2 * FreshValue(run), run, 0);
}

TEST_F(EndingsJourney, LeavingAMarketRollsOnToALaterOne) {
  game->Play({"run 1 Apple"});
  const Json first = RollToMarket();
  // Leaving the app at a market must not put the pause menu on top of it.
  game->Play({"away 1"});
  EXPECT_EQ(State()["menus"], Json::array());
  // Once the fruit rolls on, a late tap on Sell must not sell it.
  Mash({"Roll On", "Sell"});
  EXPECT_EQ(State()["money"], kStartingMoney);
  game->Play({"back", "wait 0.5"});
  EXPECT_EQ(State()["menus"], Json{"SettingsMenu"});
  game->Play({"back"});

  const Json second = RollToMarket();
  EXPECT_GT(second["distance"].get<double>(), first["distance"].get<double>() + 200);
  game->Play({"press Sell"});
  // The second market's figures alone are paid, as the first was never sold at.
  ExpectPaidAfterRestart(FreshValue(second), second, 0);
}

TEST_F(EndingsJourney, TheBackKeyTakesAWholeFlockOutOfTheMarket) {
  game->Play({"run 1 Grapes"});
  const Json atGate = RollToMarket();
  game->Play({"back", "wait 1"});
  const Json state = State();
  EXPECT_EQ(state["paused"], false);
  // All is moving again: the run is not paused and has gained more than 10 m since the gate.
  EXPECT_GT(state["run"]["distance"].get<double>(), atGate["distance"].get<double>() + 10);
  EXPECT_EQ(Controls(), std::vector<std::string>{"Pause"});
}

TEST_F(EndingsJourney, GemRevivesDoubleInPriceAndTheOneAdReviveDoesNotCount) {
  game->Play({"run 1 Apple"});
  const Json firstLife = Die();
  // Neither the back key nor leaving the app may open the pause menu over the game-over screen.
  game->Play({"back", "away 1", "wait 0.5"});
  EXPECT_EQ(State()["menus"], Json::array());
  Mash({"Gem Revive", "Gem Revive", "Compost"});
  game->Play({"wait 4"});
  // The double tap buys one revive for 4, and the tap on Compost after it is ignored.
  EXPECT_EQ(State()["premium"], kStartingPremium - 4);
  EXPECT_EQ(State()["run"]["dead"], false);
  EXPECT_EQ(State()["run"]["tricks"], firstLife["tricks"]);

  Die();
  // A skipped ad does not revive, and it does not use up the one ad revive either.
  game->Play({"press Ad Revive", "wait 1", "press Skip", "wait 4"});
  EXPECT_EQ(State()["run"]["dead"], true);
  // The gem tap behind the ad tap must buy nothing, which the total at the end confirms.
  Mash({"Ad Revive", "Gem Revive"});
  game->Play({kWatchAd, "wait 3"});
  Die();
  EXPECT_THAT(Controls(), Not(Contains("Ad Revive")));
  game->Play(
      {"press Gem Revive", "wait 3.1", "splat", "wait 2"});  // Dead again before the revive ends.
  game->Play({"press Gem Revive", "wait 4"});

  const Json run = Die();
  EXPECT_THAT(Controls(), Not(Contains("Gem Revive")));
  Mash({"Compost", "Compost"});
  game->Play({"back", "away 1", "wait 4"});
  EXPECT_EQ(State()["menus"], Json{"UI_ChallengeUpdateMenu"});
  // The three gem revives cost 4, 8 and 16, so the one by ad in between did not raise the price.
  // Of 50 premium, 22 are left.
  ExpectPaidAfterRestart(DeadValue(run), run, 4 + 8 + 16);
}

TEST_F(EndingsJourney, TheAwayRewardLeavesThePauseAndTheBackKeyAsItFoundThem) {
  // Looks at the pause and the open menus together, after the menus have had time to move.
  const auto expectPauseMenu = [&](bool open) {
    game->Play({"wait 0.6"});
    EXPECT_EQ(State()["paused"], open);
    EXPECT_EQ(State()["menus"], open ? Json{"SettingsMenu"} : Json::array());
  };
  game->Play({"run 1 Apple", "wait 2", "back", "wait 0.6", "press Compost", "away 200", "wait 1"});
  game->Play({"press Thanks"});
  expectPauseMenu(false);
  EXPECT_EQ(Controls(), std::vector<std::string>{"Pause"});
  game->Play({"back"});
  expectPauseMenu(true);

  // One back key closes the reward and leaves the pause menu below it open; it takes a second one
  // to close that.
  game->Play({"away 200", "wait 1", "away 1", "back"});
  expectPauseMenu(true);
  game->Play({"back"});
  expectPauseMenu(false);

  RollToMarket();
  // At a market the back key must take the reward only, and not roll the fruit on as well.
  game->Play({"away 200", "wait 1", "back", "wait 0.6"});
  EXPECT_THAT(Controls(), Contains("Sell"));
}

TEST_F(EndingsJourney, ADeathAsThePauseBeginsWaitsForItsEnd) {
  // The splat follows the back key directly. The game-over screen has to wait for Resume, and
  // after the revive the back key must pause again.
  game->Play({"run 1 Apple", "wait 2", "back", "splat", "wait 2", "press Resume", "wait 1"});
  game->Play({"press Gem Revive", "wait 4", "back"});
  EXPECT_EQ(State()["menus"], Json{"SettingsMenu"});
}

class CompostJourney : public EndingsJourney, public testing::WithParamInterface<const char*> {};

TEST_P(CompostJourney, FromThePauseMenuPaysTheDeadValueAndLeadsHome) {
  // Leaving the app during the run is enough to pause it, without a press.
  game->Play({std::string("run 4 ") + GetParam(), "autoplay 5", "away 1", "wait 0.6"});
  EXPECT_EQ(State()["paused"], true);
  game->Play({"press Resume", "wait 0.5", "press Pause", "wait 0.6", "press Compost", "wait 0.6"});
  const Json run = State()["run"];
  const std::string offer = FindControl(State(), "Confirm")["label"];
  const double dead = DeadValue(run);
  // The amount is the label's last word. Below 1 it has two decimals, so it may be off by 0.005,
  // and from 1 on it is whole, so by 0.5. At 99 m the dead value is 0.5.
  EXPECT_NEAR(std::stod(offer.substr(offer.rfind(' '))), dead, dead < 1 ? 0.005 : 0.5)
      << "the prompt offers what the compost pays: " << offer;
  Mash({"Confirm", "Confirm"});
  game->Play({"wait 2", "back"});
  // While the coins fly nothing can be pressed, so neither the second tap nor the back key can
  // disturb the way home.
  EXPECT_THAT(Controls(), testing::IsEmpty());
  game->Play({"wait 5"});
  EXPECT_EQ(State()["scene"], "MainMenu");
  ExpectPaidAfterRestart(DeadValue(run), run, 0);
}

INSTANTIATE_TEST_SUITE_P(Fruit, CompostJourney, testing::Values("Apple", "Grapes", "Coconut"));

}  // namespace
}  // namespace tg
