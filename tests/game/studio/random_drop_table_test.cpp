#include "game/studio/random_drop_table.h"

#include <gtest/gtest.h>

namespace tg {
namespace {

TEST(RandomDropTable, DrawsWithTheOddsOfAShrinkingRoll) {
  const Asset first;
  EXPECT_EQ(RandomDropTable().GetRandomDrop(), nullptr);
  // With weights 1 and 0 the second entry needs two draws in a row when the roll is below a half,
  // and three when it is above: (1/4 + 1/8) / 2.
  for (auto [weight, shareOfSecond] : {std::pair{1.f, 3.0 / 16}, {0.f, 0.5}}) {
    RandomDropTable table;
    table.AddEntry();
    table.AddEntry();
    table.SetObjectAtIndex(0, &first);
    table.SetProbabilityAtIndex(0, weight);
    constexpr int kDraws = 40000;
    double empty = 0;
    for (int i = 0; i < kDraws; ++i) empty += table.GetRandomDrop() == nullptr;
    EXPECT_NEAR(empty / kDraws, shareOfSecond, 0.01);
    EXPECT_EQ(table.GetDropObjects(), std::vector{&first});
  }
}

}  // namespace
}  // namespace tg
