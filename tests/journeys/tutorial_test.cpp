#include <gmock/gmock.h>

#include <map>
#include <set>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "support/game_process.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

// Does only what the screen asks: presses the button that is offered, or copies the hand.
class NewPlayer {
 public:
  using Mischief = std::function<void(NewPlayer&)>;

  explicit NewPlayer(std::string_view language = "en")
      : options{"--language", std::string(language)} {}

  // `mischief` happens at each stage, the first `timesAtEachStage` times that it is reached.
  // False if the player is stuck.
  bool PlayAllLessons(const Mischief& mischief = {}, int timesAtEachStage = 1) {
    std::map<std::string, int> reached;
    for (int step = 0; step < kMostSteps * timesAtEachStage; ++step) {
      state = Do("state");
      if (state["tutorial"] == false) outsideLessons = state;
      const std::string lesson = state["lesson"];
      if (!lesson.empty()) seen.insert(lesson);
      if (!lesson.empty() && ++reached[lesson] <= timesAtEachStage && mischief) {
        mischief(*this);
        continue;
      }
      if (seen.contains("Boost") && lesson.empty() && Offers("Continue")) return true;
      if (!PressWhatIsOffered(lesson)) Gesture(lesson);
      Do("wait 0.4");
    }
    ADD_FAILURE() << "stuck at " << state;
    return false;
  }

  Json Do(const std::string& command) { return game->Do(command); }
  void Restart() {
    game.reset();
    game.emplace(data.Path(), options);
  }
  // The process dies with no chance to save, and is started again.
  void KillAndRestart() {
    game->Kill();
    Restart();
  }
  // What analytics received, as "kind name", leaving out the sessions.
  std::vector<std::string> Reported() const {
    std::vector<std::string> events;
    const std::string log = ReadFile(data.Path() + "/services/analytics.jsonl").value_or("");
    for (const std::string_view line : Split(log, '\n')) {
      if (line.empty()) continue;
      const Json event = Json::parse(line);
      const std::string name = event["name"];
      if (!name.starts_with("app_")) events.push_back(fmt::format("{} {}", event["kind"], name));
    }
    return events;
  }
  bool IsRolling() const {
    return !state["run"].is_null() && state["run"]["dead"] == false && state["paused"] == false;
  }

  std::set<std::string> seen;
  // The last state seen while no lesson ran; a new profile holds 50 money and 50 gems.
  Json outsideLessons = {{"money", 50}, {"premium", 50}};
  bool jumps = true;

 private:
  static constexpr int kMostSteps = 4000;

  const Json* Offers(const std::string& name) const {
    for (const Json& control : state["controls"]) {
      if (control["name"] == name) return &control;
    }
    return nullptr;
  }

  bool PressWhatIsOffered(const std::string& lesson) {
    std::vector<std::string> names{"Resume",   "Cancel",        "Free Revive", "Launch",
                                   "Got It",   "Premium Boost", "Sell",        "Collect",
                                   "Continue", "Roll",          "Play"};
    if (!lesson.empty()) names.insert(names.end(), {"Buy", "Upgrade", "InstaGrow", "Back"});
    if (state["run"].is_object()) names.push_back("Compost");
    for (const std::string& name : names) {
      if (!Offers(name)) continue;
      Do("press " + name);
      return true;
    }
    return false;
  }

  void Gesture(const std::string& lesson) {
    if (const Json* bubble = Offers("Fruit Bubble")) {
      const double x = (*bubble)["x"], y = (*bubble)["y"];
      Do(fmt::format("drag {} {} {} {}", x, y, x, y - 0.2));
    } else if (lesson == "Swipe" || lesson == "Speed") {
      Do("drag 0.7 0.15 0.7 0.4 0.15");
    } else if (lesson == "Jump" && jumps) {
      for (const char* command : {"down 0.7 0.2", "wait 1.2", "up"}) Do(command);
    } else if (lesson.empty() && IsRolling()) {
      Do("autoplay 10 sell");
    }
  }

  TemporaryFolder data;
  std::vector<std::string> options;
  std::optional<GameProcess> game{std::in_place, data.Path(), options};
  Json state;
};

TEST(TutorialTest, ANewPlayerFinishesAllFourByFollowingTheScreen) {
  NewPlayer player;
  ASSERT_TRUE(player.PlayAllLessons());
  EXPECT_THAT(player.seen,
              testing::IsSupersetOf({"Welcome", "Swipe", "Speed", "Steer", "Freshness", "Jump",
                                     "Tricks", "Gate", "Earnings", "First Sale", "Open Upgrades",
                                     "Buy Upgrade", "Go Back", "Grow", "Pick", "Boost"}));
  const Json before = player.Do("state");
  EXPECT_LT(before["money"], 1000) << "the first rewards must be those of the first tree";
  player.Restart();
  player.Do("boot");
  const Json after = player.Do("state");
  EXPECT_EQ(after["tutorial"], false);
  EXPECT_EQ(after["money"], before["money"]);
  EXPECT_THAT(after["texts"].get<std::vector<std::string>>(), testing::Contains("Garage"));
}

// The lessons are reported as lessons: the offers that they keep out of reach are not offers.
TEST(TutorialTest, AFirstStartIsReportedStepByStep) {
  NewPlayer player;
  ASSERT_TRUE(player.PlayAllLessons([](NewPlayer& p) {
    if (p.Do("state")["lesson"] == "Steer") p.Do("splat");
  }));
  EXPECT_THAT(
      player.Reported(),
      testing::ElementsAre(
          "TutorialStart Introduction", "Custom tut_introduction_beginRoll",
          "Custom tut_introduction_death", "Custom tut_introduction_beginJump",
          "Custom tut_introduction_completeJump", "TutorialComplete Introduction",
          "TutorialStart MarketIntro", "TutorialComplete MarketIntro", "Custom gp_market_sell",
          "Custom gp_gameOver", "TutorialStart TreePicking", "Custom gp_orchard_upgradeTree_health",
          "TutorialComplete TreePicking", "TutorialStart MarketBoosting",
          "TutorialComplete MarketBoosting", "Custom gp_market_sell", "Custom gp_gameOver"));
}

using LessonLanguageJourney = testing::TestWithParam<std::string_view>;

// Each report of the state fails on a missing term, a missing glyph or an overflow.
TEST_P(LessonLanguageJourney, EveryLessonFitsItsBox) {
  NewPlayer player(GetParam());
  EXPECT_TRUE(player.PlayAllLessons([](NewPlayer& p) {
    p.Do("wait 0.6");
    if (p.Do("state")["lesson"] == "Steer") p.Do("splat");
  }));
}

INSTANTIATE_TEST_SUITE_P(All, LessonLanguageJourney,
                         testing::ValuesIn(Localization::LanguageCodes()));

void TapEverywhere(NewPlayer& player) {
  player.Do("wait 1.1");
  const Json lesson = player.Do("state")["lesson"];
  for (int i = 0; i < 60 && player.Do("state")["lesson"] == lesson; ++i) {
    player.Do(fmt::format("tap {} {}", 0.1 + i % 5 * 0.2, 0.96 - i / 5 * 0.083));
    EXPECT_THAT(player.Do("state")["menus"].dump(), testing::Not(testing::HasSubstr("Store")));
  }
}

// Closes in on the spotlit button from above and below: no sliver of a neighbour may be in reach.
void TapAroundTheOpening(NewPlayer& player) {
  player.Do("wait 1.1");
  const Json state = player.Do("state");
  if (state["controls"].size() != 1) return;
  const double x = state["controls"][0]["x"], y = state["controls"][0]["y"];
  for (double gap = 0.08; gap > 0; gap -= 0.002) {
    for (const double at : {y - gap, y + gap}) {
      if (player.Do("state")["lesson"] != state["lesson"]) return;
      player.Do(fmt::format("tap {} {}", x, std::clamp(at, 0.0, 1.0)));
    }
  }
}

// Leaving the market would strand its lesson, and the store would sell what is never saved.
void LookForAWayOut(NewPlayer& player) {
  for (int i = 0; i < 30; ++i) {
    const Json state = player.Do("state");
    if (state["tutorial"] == false) return;
    for (const Json& control : state["controls"]) {
      EXPECT_THAT(control["name"].get<std::string>(),
                  testing::Not(testing::AnyOf("Roll On", "Store", "Compost")))
          << state["lesson"];
    }
    player.Do("wait 0.05");
  }
}

// Long enough for the tree to fill up, and for an away reward.
void Dawdle(NewPlayer& player) {
  player.Do("wait 1.2");
  player.Do("away 7200");
  player.Do("wait 2");
}

struct Trouble {
  const char* name;
  NewPlayer::Mischief mischief;
};

const Trouble kTroubles[] = {{"TheBackKeyAtOnce", [](NewPlayer& p) { p.Do("back"); }},
                             {"TheBackKeyTwice",
                              [](NewPlayer& p) {
                                for (auto* c : {"wait 1.2", "back", "wait 0.1", "back"}) p.Do(c);
                              }},
                             {"LosingFocus", [](NewPlayer& p) { p.Do("away 5"); }},
                             {"Dying",
                              [](NewPlayer& p) {
                                if (p.IsRolling()) p.Do("splat");
                              }},
                             {"NeverJumping", [](NewPlayer& p) { p.jumps = false; }},
                             {"TappingEverywhere", &TapEverywhere},
                             {"TappingAroundTheOpening", &TapAroundTheOpening},
                             {"CancellingAtTheMarket", &LookForAWayOut},
                             {"HoursAway", &Dawdle},
                             {"ClosingTheApp", [](NewPlayer& p) { p.Restart(); }}};

class TutorialTroubleTest : public testing::TestWithParam<Trouble> {};

TEST_P(TutorialTroubleTest, AtEveryStageLeavesThePlayerAbleToFinish) {
  NewPlayer player;
  EXPECT_TRUE(player.PlayAllLessons(GetParam().mischief));
}

INSTANTIATE_TEST_SUITE_P(, TutorialTroubleTest, testing::ValuesIn(kTroubles),
                         [](const auto& trouble) { return trouble.param.name; });

struct KillPoint {
  const char* name;
  const char* before;  // what happens at the stage before the game ends
  bool quits = false;  // in the orderly way, rather than killed
};

class LessonKillTest : public testing::TestWithParam<KillPoint> {};

// A lesson that is cut short, by a kill or a quit, leaves what was stored before it began, however
// often that happens: what it gave the player to spend must not be kept, nor given again next time.
TEST_P(LessonKillTest, LeavesNoGiftOfALessonThatWasCutShort) {
  constexpr int kKillsAtEachStage = 3;
  int kills = 0;
  NewPlayer player;
  const auto killDuringTheLesson = [&](NewPlayer& p) {
    const std::string lesson = p.Do("state")["lesson"];
    const Json beforeLesson = p.outsideLessons;
    p.Do(GetParam().before);
    GetParam().quits ? p.Restart() : p.KillAndRestart();
    p.Do("boot");
    ++kills;
    const Json stored = p.Do("state");
    for (const char* currency : {"money", "premium"}) {
      EXPECT_EQ(stored[currency], beforeLesson[currency])
          << currency << " after a kill at " << lesson << ", kill " << kills;
    }
  };
  EXPECT_TRUE(player.PlayAllLessons(killDuringTheLesson, kKillsAtEachStage));
  EXPECT_EQ(kills, kKillsAtEachStage * std::ssize(player.seen));
}

INSTANTIATE_TEST_SUITE_P(, LessonKillTest,
                         testing::Values(KillPoint{"AsTheStageOpens", "state"},
                                         KillPoint{"AfterItsFirstSecond", "wait 1.2"},
                                         KillPoint{"AfterLeavingTheApp", "away 600"},
                                         KillPoint{"AsTheAppIsClosed", "wait 1.2", true}),
                         [](const auto& point) { return point.param.name; });

}  // namespace
}  // namespace tg
