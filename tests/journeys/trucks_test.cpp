/*
 * Steers a fruit off the jump of the free run and checks what each truck pays, what a miss costs
 * and when the next run is free. The fixture's tests play inside the test process: `StartFreeRun`
 * has to come first, then `Approach` brings the fruit to a lane. The others start the game as a
 * process of its own, which lets them choose its seed or clock and kill it. In both, the open
 * reward menu is the sign that a truck caught the fruit.
 */
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"
#include "support/game_process.h"
#include "support/menu_journey.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr float kStartOfJumpChunk = 624;  // Metres: the six chunks of the run-up.

class TrucksTest : public MenuJourney {
 protected:
  // A failed ASSERT in here ends only this helper; the calling test runs on with the failure
  // recorded.
  static void StartFreeRun() {
    Visit("Truck");
    Do("press Free Run");
    Do("tap 0.6 0.06");
    Do("boot");
    ASSERT_EQ(Do("state")["scene"], "ZuzoRozovu");
  }

  static float Z() { return PlayerCharacter::GetPlayerPosition().z; }

  // Plays the run-up, then holds a lane by flicks as far as `z` metres into the jump's chunk.
  static void Approach(float lane, float z) {
    while (Z() < kStartOfJumpChunk - 90 && !PlayerCharacter::IsPlayerDead()) Do("autoplay 0.5");
    // Death ends the loop too, since a dead fruit might never reach `z`.
    while (Z() < kStartOfJumpChunk + z && !PlayerCharacter::IsPlayerDead()) {
      // The sideways speed aimed at is 1.5 m/s for each metre off the lane, so the fruit slows as
      // it nears it. At x = 0 with no sideways speed and lane 5, `change` is 7.5 and the flick
      // travels 0.225 of the screen, from 0.5 to 0.725.
      const float wanted = 1.5f * (lane - PlayerCharacter::GetPlayerPosition().x);
      const float change = wanted - PlayerCharacter::GetPlayerVelocity().x;
      // Small errors are left alone, or the fruit would be flicked back and forth across the lane.
      // Frames still have to run, as nothing else in this branch moves the game on.
      if (std::abs(change) < 0.7f) {
        RunFrames(2);
        continue;
      }
      // The upper limit of 0.4 keeps the end of the drag between 0.1 and 0.9, on the screen.
      const float travel = std::copysign(std::clamp(std::abs(change) * 0.03f, 0.06f, 0.4f), change);
      Do(fmt::format("drag 0.5 0.3 {} 0.3 0.08", 0.5f + travel));
    }
  }
};

// A truck, how to reach it and its reward. `lane` is the x that `Approach` holds; `scrap` and
// `premium` leave out what the run itself gathers.
struct Dunk {
  const char* truck;
  float lane;
  bool jumps;
  int scrap;
  int premium;
};

class EachTruckTest : public TrucksTest, public testing::WithParamInterface<Dunk> {};

TEST_P(EachTruckTest, PaysItsRewardAndTheRunsScrapOnce) {
  const Dunk& dunk = GetParam();
  StartFreeRun();
  // A jump needs room to charge, so steering stops at 624 + 14 = 638 m instead of 668 m.
  Approach(dunk.lane, dunk.jumps ? 14 : 44);
  if (dunk.jumps) {
    // The finger stays down until the fruit is 49 m into the chunk, or for 3 s at most, and
    // lifting it makes the jump.
    Do("down 0.5 0.3");
    Playtest::WaitUntil([] { return Z() > kStartOfJumpChunk + 49; }, 3);
    Do("up");
  }
  Wait(6);
  // The menus are read after the back key, so this also checks that the key does not close the
  // reward page.
  Back();
  const Json state = Do("state");
  ASSERT_EQ(state["menus"], Json{"DunkTrunksRewardExitMenu"}) << state["run"];
  const int scrap = dunk.scrap + state["run"]["scrap"].get<int>();

  Do("press Continue");
  Do("boot");
  const Json after = Do("state");
  EXPECT_EQ(after["scene"], "MainMenu");
  EXPECT_EQ(after["scrap"], scrap);
  EXPECT_EQ(after["premium"], 50 + dunk.premium);
}

INSTANTIATE_TEST_SUITE_P(, EachTruckTest,
                         testing::Values(Dunk{"Common", 0, false, 30, 0},
                                         Dunk{"Rare", -5, false, 0, 8},
                                         Dunk{"Epic", 5, false, 75, 0},
                                         Dunk{"Legendary", 0, true, 0, 12}),
                         [](const auto& dunk) { return dunk.param.truck; });

TEST_F(TrucksTest, AFruitThatDiesInATruckKeepsItsRewardPage) {
  StartFreeRun();
  Approach(0, 44);
  // A fruit at rest is taken as caught. Only then does the splat below test a death inside the
  // truck.
  Playtest::WaitUntil([] { return IsZero(PlayerCharacter::GetPlayerVelocity()); }, 3);
  ASSERT_TRUE(IsZero(PlayerCharacter::GetPlayerVelocity())) << "the common truck took the fruit";
  // Read before the death, so that scrap lost or paid twice because of it would show in the final
  // balance.
  const int runScrap = Do("state")["run"]["scrap"];
  Wait(0.5);
  Do("splat");
  Wait(3);
  const Json state = Do("state");
  EXPECT_EQ(state["scene"], "ZuzoRozovu");
  EXPECT_FALSE(state["loading"].get<bool>());
  ASSERT_EQ(state["menus"], Json{"DunkTrunksRewardExitMenu"});
  Do("press Continue");
  Do("boot");
  EXPECT_EQ(Balance("scrap"), 30 + runScrap);
}

// The opening of the big truck reaches down into the lake, where a fruit that falls short has
// already splashed by the time it gets there.
TEST(TruckSplashTest, AFruitThatSplashesAtTheLegendaryTrucksEdgeMissesIt) {
  // Declared before the game, so the folder is deleted only after the process is gone.
  const TemporaryFolder data;
  GameProcess game(data.Path(), {"--seed", "31"});
  game.Play({"boot", "skip-tutorials", "press Truck", "wait 1.5", "press Free Run"});
  Json state = game.Do("state");
  // Polls every 0.05 s of game time, for at most 100 s, until the fruit is 36 m into the jump's
  // chunk.
  for (int step = 0; step < 2000 && !(state["track"]["chunk"] == "Truck Lake : Truck Jump" &&
                                      state["track"]["z"].get<float>() > 36);
       ++step) {
    game.Do("wait 0.05");
    state = game.Do("state");
  }
  game.Play({"down 0.5 0.3", "wait 0.8", "up"});
  float lastZ = 0;
  for (int step = 0; step < 60 && !state["run"]["dead"].get<bool>(); ++step) {
    // The state may come without a track, so the last known position is kept for the check below.
    if (state.contains("track")) lastZ = state["track"]["z"];
    game.Do("wait 0.05");
    state = game.Do("state");
  }
  ASSERT_TRUE(state["run"]["dead"].get<bool>());
  ASSERT_GT(lastZ, 95) << "the fruit is to fall short of the big truck, at 100 m";

  // Twelve steps of 0.1 s outlast the 1 s before the menu loads, so a late reward would be seen
  // and the last state is already loading.
  for (int step = 0; step < 12; ++step) {
    game.Do("wait 0.1");
    state = game.Do("state");
    EXPECT_THAT(state["menus"], Not(Contains("DunkTrunksRewardExitMenu")))
        << "a splash pays nothing";
  }
  EXPECT_TRUE(state["loading"].get<bool>()) << "a miss goes to the main menu after 1 s";
  game.Do("boot");
  state = game.Do("state");
  EXPECT_EQ(state["scene"], "MainMenu");
  EXPECT_EQ(state["premium"], 50);
  EXPECT_EQ(state["scrap"], 0);
}

TEST_F(TrucksTest, TheAutopilotFindsATruck) {
  StartFreeRun();
  Do("autoplay 30");
  Wait(2);
  EXPECT_TRUE(CanPress("Continue"));
}

// Turns the mountain until the truck landmark is in reach, and says whether the free run is.
bool FreeRunIsOffered(GameProcess& game) {
  for (int turns = 0; turns < 12 && FindControl(game.Do("state"), "Truck").is_null(); ++turns) {
    game.Play({"drag 0.7 0.5 0.5 0.5", "wait 1"});
  }
  // Leaves the truck's page open, so a caller can press Free Run straight away.
  game.Play({"press Truck", "wait 1.5"});
  return !FindControl(game.Do("state"), "Free Run").is_null();
}

TEST(TruckPayOutTest, IsKeptWhenTheGameIsKilledOnTheRewardPage) {
  const TemporaryFolder data;
  Json paid;
  {
    // The inner scope ends the first process before the second opens the same folder.
    GameProcess game(data.Path(), {"--utc", "2030-01-01T12:00:00"});
    game.Play({"boot", "skip-tutorials", "wait 1"});
    ASSERT_TRUE(FreeRunIsOffered(game));
    game.Play({"press Free Run", "boot", "autoplay 30", "wait 2"});
    paid = game.Do("state");
    ASSERT_EQ(paid["menus"], Json{"DunkTrunksRewardExitMenu"});
    // A new profile holds 50 gems and no scrap, so a sum above 50 means that something was paid.
    ASSERT_GT(paid["scrap"].get<int>() + paid["premium"].get<int>(), 50);
    // A kill gives no chance to save, so whatever the second process shows was stored while the
    // reward page was open.
    game.Kill();
  }
  GameProcess game(data.Path(), {"--utc", "2030-01-01T12:05:00"});
  game.Play({"boot", "wait 1"});
  const Json after = game.Do("state");
  EXPECT_EQ(after["scrap"], paid["scrap"]);
  EXPECT_EQ(after["premium"], paid["premium"]);
  EXPECT_FALSE(FreeRunIsOffered(game)) << "the day's run was used";
}

TEST_F(TrucksTest, AMissEndsTheRunAndTheNextIsFreeAtMidnight) {
  StartFreeRun();
  // Wide of the ramp and of every truck's reach, into the lake.
  Approach(-10, 60);
  Wait(5);
  Do("boot");
  EXPECT_EQ(Do("state")["scene"], "MainMenu");
  EXPECT_EQ(Do("state")["scrap"], 0);

  Visit("Truck");
  EXPECT_FALSE(CanPress("Free Run"));
  EXPECT_THAT(Texts(), Contains(HasSubstr("11h 5")));
  // Rounds up to the next midnight in UTC. At 12:03:00 that is 43,020 s away, and the skip is
  // 43,019 s. The checks then fall about 0.5 s before midnight and 0.5 s after it.
  const auto untilMidnight = std::chrono::ceil<std::chrono::days>(Time::Utc()) - Time::Utc();
  Time::Skip(std::chrono::duration<double>(untilMidnight).count() - 1);
  Wait(0.5);
  EXPECT_FALSE(CanPress("Free Run"));
  Wait(1);
  EXPECT_TRUE(CanPress("Free Run"));
}

}  // namespace
}  // namespace tg
