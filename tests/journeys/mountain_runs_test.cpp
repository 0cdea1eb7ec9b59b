// Whole runs down the real mountain. tools/seed-sweep is the long form of the first test.
#include "support/engine_test.h"
#include "support/game_process.h"

namespace tg {
namespace {

void Boot(GameProcess& game) {
  game.Do("boot");
  game.Do("skip-tutorials");
}

using SweepCase = std::tuple<std::string, std::string>;

// Each case is a fruit with a seed of its own, so a failure can be played again from its
// parameters.
class SweepTest : public testing::TestWithParam<SweepCase> {};

TEST_P(SweepTest, FruitNeverSticksOrLeavesTheTrack) {
  const auto& [fruit, seed] = GetParam();
  const TemporaryFolder data;
  GameProcess game(data.Path(), {"--seed", seed});
  Boot(game);
  // Both styles run in the same process, so the second run also starts from whatever the first has
  // left behind.
  for (const std::string style : {"survive", "idle"}) {
    game.Do("run 1 " + fruit);
    const Json trial = game.Do("trial 60 " + style);
    // An empty fault means that the trial found none; otherwise its text appears in the failure.
    EXPECT_EQ(trial["fault"], "") << style;
    EXPECT_GT(trial["distance"], 200) << style;
    EXPECT_THAT(trial["medianSpeed"].get<float>(),
                testing::AllOf(testing::Ge(20), testing::Le(35)));
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SweepTest,
                         testing::Values(SweepCase{"Apple", "1"}, SweepCase{"Coconut", "2"},
                                         SweepCase{"Grapes", "3"}, SweepCase{"Pomegranate", "4"}));

// Each call has a new folder and a new process, so no save or state carries over and the seed is
// the only difference between calls.
Json PlayWithSeed(const std::string& seed) {
  const TemporaryFolder data;
  GameProcess game(data.Path(), {"--seed", seed});
  Boot(game);
  game.Do("run 1 Grapes");
  game.Do("autoplay 25");
  return game.Do("state")["run"];
}

TEST(MountainRunsTest, TheSameSeedAndTouchesGiveTheSameRun) {
  const Json first = PlayWithSeed("7");
  EXPECT_EQ(PlayWithSeed("7"), first);
  // Guards the check above: it would also pass if the seed had no effect on the run.
  EXPECT_NE(PlayWithSeed("8"), first);
}

}  // namespace
}  // namespace tg
