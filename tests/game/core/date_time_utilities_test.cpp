/*
 * Checks that dates are written in one fixed form, month first with AM or PM, and read back, and
 * that two such texts give their distance in whole seconds.
 */
#include "game/core/date_time_utilities.h"

#include "support/engine_test.h"

namespace tg {
namespace {

using namespace std::chrono;
using Dates = EngineTest;

TEST_F(Dates, AreWrittenOnTheTwelveHourClockAndReadBack) {
  const DateTime midnight = sys_days(2026y / March / 7);
  // Half past midnight must come out as 12:30 AM, noon as 12 PM, and 16:05:09 loses twelve hours.
  const std::pair<seconds, const char*> cases[] = {{30min, "3/7/2026 12:30:00 AM"},
                                                   {12h, "3/7/2026 12:00:00 PM"},
                                                   {16h + 5min + 9s, "3/7/2026 4:05:09 PM"}};
  for (const auto& [time, text] : cases) {
    EXPECT_EQ(DateTimeUtilities::Format(midnight + time), text);
    EXPECT_EQ(DateTimeUtilities::TryParse(text), midnight + time);
  }
  // Refused in turn: no text, a day that February lacks, an hour above 12, and a missing AM or PM.
  for (const char* text :
       {"", "2/30/2026 1:00:00 AM", "3/7/2026 13:00:00 PM", "3/7/2026 1:00:00"}) {
    EXPECT_EQ(DateTimeUtilities::TryParse(text), std::nullopt) << text;
  }
}

TEST_F(Dates, DifferByZeroWhenReversedOrUnreadable) {
  const auto difference = DateTimeUtilities::DifferenceBetweenDateTimesInSeconds;
  // The distance is 30 seconds up to midnight plus 29 after it.
  EXPECT_EQ(difference("12/31/2025 11:59:30 PM", "1/1/2026 12:00:29 AM"), 59u);
  EXPECT_EQ(difference("1/1/2026 12:00:01 AM", "1/1/2026 12:00:00 AM"), 0u);
  EXPECT_EQ(difference("1/1/2026 12:00:01 AM", "soon"), 0u);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("dateTime2 = soon")));
}

}  // namespace
}  // namespace tg
