// The orchard, and the loop that it closes, played by touch across restarts.
#include <fmt/chrono.h>
#include <gmock/gmock.h>

#include "support/game_process.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

using namespace testing;

// Plays a separate game process by text commands and reads the results from its JSON state. The
// constructor leaves the game booted, with the tutorials skipped, so each test starts from a new
// profile.
class OrchardJourney : public Test {
 protected:
  OrchardJourney() { game->Play({"boot", "skip-tutorials", "wait 1"}); }

  void Press(std::initializer_list<std::string> names) {
    for (const std::string& name : names) game->Play({"press " + name, "wait 1.2"});
  }
  void Back() { game->Play({"back", "wait 0.6"}); }
  // The game gets no chance to save.
  void Restart() {
    // The clock is read before the kill and handed to the new process, so time added or taken by
    // Away survives the restart. The data folder stays the same, so only saved progress comes
    // back.
    const std::time_t utc = game->Do("vitals")["utc"];
    const std::string now = fmt::format("{:%FT%T}", fmt::gmtime(utc));
    game->Kill();
    game.emplace(folder.Path(), std::vector<std::string>{"--utc", now});
    game->Play({"boot", "wait 1"});
  }
  // Moves the game's clock, backwards for a negative number. The welcome back does not always
  // appear, so Thanks is pressed only if it is there.
  void Away(int seconds) {
    game->Play({fmt::format("away {}", seconds), "wait 1"});
    if (CanPress("Thanks")) Press({"Thanks"});
  }

  Json State() { return game->Do("state"); }
  // The order is money, scrap, premium, and the tests' expected lists follow it.
  Json Purse() {
    const Json state = State();
    return {state["money"], state["scrap"], state["premium"]};
  }
  std::vector<std::string> Texts() { return State()["texts"]; }
  std::vector<Vector2> PlacesOf(const std::string& name) {
    std::vector<Vector2> places;
    // The state is kept in the loop's own initialiser, because the controls are references into it
    // and a temporary would be gone before the first pass.
    for (const Json state = State(); const Json& control : state["controls"]) {
      if (control["name"] == name) places.emplace_back(control["x"], control["y"]);
    }
    return places;
  }
  bool CanPress(const std::string& name) { return !PlacesOf(name).empty(); }
  size_t RipeFruit() { return PlacesOf("Fruit Bubble").size(); }

  // Taps on where the control was, whatever comes to lie there.
  void Mash(const std::string& name, int taps = 2) {
    // Looked up once, before the first tap, so later taps do not follow a control that moves. A
    // missing control makes at(0) throw.
    const Vector2 place = PlacesOf(name).at(0);
    for (int tap = 0; tap < taps; ++tap) game->Play({fmt::format("tap {} {}", place.x, place.y)});
    game->Play({"wait 3"});
  }
  // Leaves the finger down. `travel` is in screen heights.
  void Pull(float travel) {
    const Vector2 bubble = PlacesOf("Fruit Bubble").at(0);
    game->Play({fmt::format("down {} {}", bubble.x, bubble.y)});
    // Moves in ten equal steps, so a travel of 0.2 goes 0.02 at a time. In these tests 0.1 is too
    // short to break the fruit off and 0.2 is enough.
    for (int step = 1; step <= 10; ++step) {
      game->Play({fmt::format("move {} {}", bubble.x, bubble.y - travel * step / 10)});
    }
  }
  void Pick() {
    Pull(0.2f);
    game->Play({"up", "wait 1"});
  }
  void AwaitRun() {
    for (int second = 0; second < 15 && !CanPress("Pause"); ++second) game->Play({"wait 1"});
    ASSERT_TRUE(CanPress("Pause"));
  }
  void SellAndGoHome() {
    game->Play({"autoplay 90 sell", "wait 2", "press Sell"});
    // Presses Collect and Continue whenever they show, in whatever order the screens come, and
    // gives up after 40 rounds.
    for (int second = 0; second < 40 && State()["scene"] != "MainMenu"; ++second) {
      for (const char* name : {"Collect", "Continue"}) {
        if (CanPress(name)) Press({name});
      }
      game->Play({"wait 1"});
    }
    game->Play({"boot", "wait 1"});
  }

  // Must be declared before the game, whose initialiser uses its path. Destruction runs the other
  // way, so the process goes before its folder.
  TemporaryFolder folder;
  std::optional<GameProcess> game{folder.Path()};
};

TEST_F(OrchardJourney, TheWholeLoopIsKeptAcrossARestart) {
  Press({"Orchard", "InstaGrow"});
  Pick();
  EXPECT_THAT(Texts(), IsSupersetOf({"New fruit!", "Apple", "Common"}));
  Press({"Continue", "Roll"});
  AwaitRun();
  EXPECT_LT(State()["run"]["distance"], 100);
  SellAndGoHome();
  EXPECT_GT(State()["money"], 70) << "the 50 to start with, and an apple worth 20 before it rolled";

  game->Play({"give money 1500", "give scrap 300"});
  const Json before = State();
  Press({"Orchard", "Upgrade", "Capacity/Buy", "Back", "Next", "Buy Plot", "Plant", "Unlock",
         "Berry Bush", "Confirm", "Back", "Cannon", "Upgrade", "Confirm"});
  Back();
  // The money goes on the capacity (40) and the Berry Bush (1500). The cannon takes 100 scrap, and
  // the plot and the unlock take 200 scrap and 20 premium between them.
  const Json purse{before["money"].get<double>() - 40 - 1500,
                   before["scrap"].get<int>() - 200 - 100, before["premium"].get<int>() - 20};
  EXPECT_EQ(Purse(), purse);

  Press({"Orchard"});
  Pick();
  EXPECT_THAT(Texts(), IsSupersetOf({"New fruit!", "Strawberry"}));
  Press({"Continue", "Roll"});
  AwaitRun();
  // The upgraded cannon shoots the fruit 250 m ahead; before the upgrade the same check found less
  // than 100.
  EXPECT_GE(State()["run"]["distance"], 250);

  Restart();
  EXPECT_EQ(Purse(), purse);
  Press({"Cannon"});
  EXPECT_THAT(Texts(), Contains(HasSubstr("250m")));
  Back();
  Press({"Orchard"});
  // A tree holds three without the upgrade, so "/4" shows that the bought capacity was saved.
  EXPECT_THAT(Texts(), AllOf(Contains("Apple Tree"), Contains(EndsWith("/4"))));
  Press({"Next"});
  EXPECT_THAT(Texts(), AllOf(Contains("Berry Bush"), Contains(EndsWith(" 0/3"))));
  game->Play({"give money 4500"});
  Press({"Swap"});
  EXPECT_TRUE(CanPress("Cherry Blossom"));
}

TEST_F(OrchardJourney, FruitGrowsWhileAwayAndAClockSetBackNeitherGivesNorTakes) {
  Press({"Orchard"});
  Away(50);
  EXPECT_EQ(RipeFruit(), 1);

  // An hour back must neither remove the ripe fruit nor lengthen the wait for the next. Going
  // forward an hour after the restart only returns to the old time, so it brings no second fruit.
  Away(-3600);
  game->Play({"wait 2"});
  EXPECT_EQ(RipeFruit(), 1);
  EXPECT_THAT(Texts(), Contains("45s"));
  Restart();
  Press({"Orchard"});
  Away(3600);
  EXPECT_EQ(RipeFruit(), 1);

  // A day is far more than the tree needs, yet it stops at its three places. Picking one must
  // leave two, with no new fruit from the surplus time.
  Away(86400);
  EXPECT_EQ(RipeFruit(), 3);
  EXPECT_FALSE(CanPress("InstaGrow"));
  Pick();
  Press({"Continue", "Compost", "Confirm"});
  EXPECT_EQ(RipeFruit(), 2) << "a full tree saves up no time";
}

TEST_F(OrchardJourney, AFruitLeavesItsTreeOnlyWhenItIsRolledOrComposted) {
  Press({"Orchard", "InstaGrow"});
  Pull(0.1f);
  game->Play({"up", "wait 1"});
  EXPECT_EQ(RipeFruit(), 1) << "it had not broken off";

  Pull(0.2f);
  // The back key comes while the finger still holds the fruit, so the orchard closes in the middle
  // of a pull. The fruit must be on its tree again later.
  game->Play({"back", "up", "wait 1"});
  EXPECT_EQ(State()["menus"], Json{"MainMenu"});
  Press({"Orchard"});
  game->Play({"drag 0.8 0.42 0.2 0.42", "wait 1"});
  EXPECT_TRUE(CanPress("Buy Plot")) << "the carousel takes swipes again";
  Press({"Previous"});

  Pick();
  // The first back closes the new fruit's card, the second asks about composting and the third
  // takes that back.
  Back();
  Back();
  EXPECT_TRUE(CanPress("Confirm")) << "the back key offers to compost";
  Back();
  EXPECT_TRUE(CanPress("Roll"));
  // Killed while the picked fruit is still undecided; the save must have it on the tree. InstaGrow
  // took 5 of the 50 premium, which leaves 45.
  Restart();
  Press({"Orchard"});
  EXPECT_EQ(RipeFruit(), 1);
  EXPECT_EQ(Purse(), (Json{50, 0, 45}));
}

TEST_F(OrchardJourney, DeletingTheProfileLeavesAWorkingNewGame) {
  game->Play({"give money 500"});
  Press({"Orchard", "Next", "Buy Plot", "Plant", "Zesty Lemon Tree", "Confirm", "Next", "Back",
         "Settings", "DeleteSave", "Confirm"});
  game->Play({"boot", "wait 1"});
  // The deleted profile takes its finished tutorials with it, so they must be skipped again before
  // the purse and the plots are checked.
  EXPECT_EQ(State()["tutorial"], true);
  game->Play({"skip-tutorials", "wait 1"});
  EXPECT_EQ(Purse(), (Json{50, 0, 50}));

  Press({"Orchard", "Next"});
  EXPECT_TRUE(CanPress("Buy Plot"));
  Press({"Previous", "InstaGrow"});
  Pick();
  EXPECT_THAT(Texts(), IsSupersetOf({"New fruit!", "Apple"}));
  Press({"Continue", "Roll"});
  AwaitRun();
}

TEST_F(OrchardJourney, OnAWideScreenOnlyTheCardInViewTakesPresses) {
  // Ends the process from the constructor before another one opens the same folder. The tutorials
  // stay skipped, as that was saved.
  game.reset();
  game.emplace(folder.Path(), std::vector<std::string>{"--size", "1024x1024"});
  game->Play({"boot", "wait 1"});
  Press({"Orchard", "Next"});
  EXPECT_TRUE(CanPress("Buy Plot"));
  // InstaGrow belongs to the first card, which is no longer the one in view.
  EXPECT_FALSE(CanPress("InstaGrow"));
}

TEST_F(OrchardJourney, FastPressesBuyNothingWithoutTheMeans) {
  // Leaves 5 premium, enough for one InstaGrow, and the 50 money pays for one upgrade. Further
  // taps must neither buy more nor take the purse below 0.
  game->Play({"give premium -45"});
  Press({"Orchard"});
  Mash("InstaGrow");
  EXPECT_EQ(RipeFruit(), 1);
  Press({"Upgrade"});
  Mash("Buy", 30);
  EXPECT_EQ(Purse(), (Json{0, 0, 0}));
  EXPECT_FALSE(CanPress("Buy"));
}

TEST_F(OrchardJourney, ADoublePressBuysOnce) {
  game->Play({"give money 9950", "give scrap 2000", "give premium 50"});
  Press({"Cannon", "Upgrade"});
  Mash("Confirm");
  EXPECT_EQ(Purse(), (Json{10000, 1900, 100}));
  Restart();

  Press({"Orchard", "Upgrade"});
  // The three levels cost 50, 100 and 200: 10000, 9950, 9850, 9650. A double tap that bought twice
  // would skip one of these sums.
  for (const int left : {9950, 9850, 9650}) {
    Mash("Buy");
    EXPECT_EQ(State()["money"], left);
  }
  EXPECT_EQ(PlacesOf("Buy").size(), 2) << "there is no fourth level";

  Press({"Back", "Next"});
  Mash("Buy Plot");
  // The second tap may land on a button of the next screen and press it. These checks accept
  // either outcome, and only the purse has to be right.
  if (CanPress("Plant")) Press({"Plant"});
  Mash("Unlock");
  if (CanPress("Cancel")) Press({"Cancel"});
  EXPECT_EQ(Purse(), (Json{9650, 1700, 80}));

  Mash("Sunny Orange Tree");
  if (!CanPress("Confirm")) Press({"Sunny Orange Tree"});
  Mash("Confirm");
  EXPECT_EQ(State()["money"], 9500);
  Press({"Swap", "Berry Bush"});
  Mash("Confirm");
  EXPECT_EQ(Purse(), (Json{8000, 1700, 80}));

  // A new plant already bears one fruit, so two more make three. One is composted and one rolled,
  // and the one left at the end shows that no double tap used up a second.
  Press({"InstaGrow", "InstaGrow"});
  Pick();
  Press({"Continue", "Compost"});
  Mash("Confirm");
  // The compost pays 150 once: 8000 becomes 8150, although Confirm was tapped twice.
  EXPECT_EQ(State()["money"], 8150);
  Pick();
  if (CanPress("Continue")) Press({"Continue"});
  Mash("Roll");
  AwaitRun();
  Restart();
  Press({"Orchard", "Next"});
  EXPECT_EQ(RipeFruit(), 1);
}

}  // namespace
}  // namespace tg
