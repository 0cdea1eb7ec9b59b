/*
 * Has the `career` command play half an hour and checks its report: early upgrades within ten
 * minutes, and no wait over five.
 */
#include "support/menu_journey.h"

namespace tg {
namespace {

using EconomyTest = MenuJourney;

TEST_F(EconomyTest, TheFirstHalfHourBringsABetterTreeAtOnceAndNeverALongWait) {
  const Json career = Do("career 0.5");
  std::map<std::string, int> minuteOf;
  // Each entry is a pair of minute and name, and a repeated name keeps its last minute.
  for (const Json& milestone : career["reached"]) minuteOf[milestone[1]] = milestone[0];
  for (const char* early : {"a tree upgrade", "Sunny Orange Tree", "cannon 2"}) {
    ASSERT_TRUE(minuteOf.contains(early)) << early;
    EXPECT_LE(minuteOf[early], 10) << early;
  }
  EXPECT_TRUE(minuteOf.contains("tree tier 2"));
  EXPECT_LE(career["longestWait"], 5 * 60);
}

}  // namespace
}  // namespace tg
