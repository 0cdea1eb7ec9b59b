/*
 * Pins down the exact text that StringUtilities makes of numbers, durations and amounts, markup
 * and trailing spaces included. ShortenNumber depends on the language and the culture held by
 * Localization, which outlast a test, so the tests of shortened numbers set both before they
 * compare. Hand-picked cases cover the borders between forms, and a sweep with whole-number
 * arithmetic covers the rounding.
 */
#include "game/core/string_utilities.h"

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <limits>
#include <ranges>

#include "engine/text/localization.h"
#include "game/profile/fruit/fruit_types.h"

namespace tg {
namespace {

TEST(StringUtilities, NumbersAreShortenedWithTheLanguagesSuffixAndTheCulturesSeparators) {
  // The language picks the suffix and the culture the separators, so German with an English
  // culture gives "2.50 Mio.". Shortening starts at 10,000: 9999 stays whole, while 10125 becomes
  // 10.13 K. Two decimals are shown below 100 of a unit and none from there on, and 999999 moves
  // up to 1.00 M instead of showing 1000 K.
  const struct {
    const char* language;
    const char* culture;
    double value;
    std::string expected;
  } cases[] = {
      {"en", "en", 0, "0 "},
      {"en", "en", 0.5, "0.50 "},
      {"en", "en", 2.5, "3 "},
      {"en", "en", 9999, "9,999 "},
      {"en", "en", 10125, "10.13 K"},
      {"en", "en", 150000, "150 K"},
      {"en", "en", 999999, "1.00 M"},
      {"en", "en", 1e40, "999 dd"},
      {"en", "en", -50000, "-50,000 "},
      {"de", "de_DE.UTF-8", 2500000, "2,50 Mio."},
      {"de", "en", 2500000, "2.50 Mio."},
      {"es", "en", 15000, "15.00 M"},
      {"ko", "ko", 15000, "15.00 천"},
  };
  for (const auto& c : cases) {
    Localization::UseLocale(c.culture);
    Localization::SetLanguage(c.language);
    EXPECT_EQ(StringUtilities::ShortenNumber(c.value), "</allcaps>" + c.expected) << c.value;
  }
}

// A shown number is its decimal value rounded half away from zero, so each expectation is worked
// out in whole numbers: `thousandths` is the shown value times 1000, `tenths` times 10.
TEST(StringUtilities, ShortenedNumbersRoundTheDecimalValueThatIsShown) {
  Localization::UseLocale("en");
  Localization::SetLanguage("en");
  const char* suffixes[] = {"K", "M", "B", "T", "aa", "bb", "cc", "dd"};
  const auto hundredths = [](long long count) {
    return fmt::format("{}.{:02}", count / 100, count % 100);
  };
  int checked = 0;
  std::vector<std::string> wrong;
  // The value comes as decimal text, and stod gives the double nearest to it. A value such as
  // 10.005 has no exact double, so rounding the binary value instead of the decimal one would show
  // up here.
  const auto check = [&](const std::string& value, const std::string& expected) {
    ++checked;
    const std::string shown = StringUtilities::ShortenNumber(std::stod(value));
    if (shown != "</allcaps>" + expected) wrong.push_back(value + " shows " + shown);
  };
  for (long long thousandths = 1; thousandths < 1000; ++thousandths) {
    // Adding 5 before the division rounds halves up: 5 thousandths give 1 hundredth, shown as
    // 0.01, and 995 give 100, shown as 1.00.
    check(fmt::format("{}e-3", thousandths), hundredths((thousandths + 5) / 10) + " ");
  }
  for (int step = 1; step <= 8; ++step) {
    const std::string suffix = suffixes[step - 1];
    // Every value of the thousands and the millions; in the higher ranges, the halves.
    for (long long thousandths = step <= 2 ? 10000 : 10005; thousandths < 100000;
         thousandths += step <= 2 ? 1 : 10) {
      // For step 1, 10005 is passed as 10005e0 and must show 10.01 K; for step 2 the same digits
      // stand for 10,005,000 and must show 10.01 M.
      check(fmt::format("{}e{}", thousandths, 3 * step - 3),
            hundredths((thousandths + 5) / 10) + " " + suffix);
    }
    // These are the halves from 100.5 to 998.5, where no decimals are shown: 1005 at step 1 is
    // 100,500 and must give 101 K. The last one rounds to 999, so the suffix never has to change.
    for (long long tenths = 1005; tenths <= 9985; tenths += 10) {
      check(fmt::format("{}e{}", tenths, 3 * step - 1),
            fmt::format("{} {}", (tenths + 5) / 10, suffix));
    }
  }
  // Failures are gathered and the first eight shown, as a single rounding mistake could otherwise
  // print thousands of lines.
  EXPECT_EQ(wrong.size(), 0u) << "of " << checked << ", such as "
                              << fmt::format("{}", fmt::join(wrong | std::views::take(8), "; "));
}

// What a player would expect of an amount that is no number: nothing, or as much as can be shown.
TEST(StringUtilities, NoNumberIsShownAsNanOrInf) {
  Localization::UseLocale("en");
  Localization::SetLanguage("en");
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // NaN and minus infinity count as nothing, while plus infinity shows the largest number there is
  // a form for.
  EXPECT_EQ(StringUtilities::ShortenNumber(kNaN), "</allcaps>0 ");
  EXPECT_EQ(StringUtilities::ShortenNumber(kInfinity), "</allcaps>999 dd");
  EXPECT_EQ(StringUtilities::ShortenNumber(-kInfinity), "</allcaps>0 ");
  EXPECT_EQ(StringUtilities::FormatMoneyOutput(kNaN), R"(<sprite name="money"> </allcaps>0 )");
  EXPECT_EQ(StringUtilities::FormatDistanceOutput(kNaN), "0m");
  EXPECT_EQ(StringUtilities::FormatTrickPointsOutput(-kInfinity), "0pts");
  EXPECT_EQ(StringUtilities::FormatFruitHealth(kInfinity), R"(<sprite name="fruithealth"> 0%)");
  EXPECT_EQ(StringUtilities::FormatRankOutput(kNaN), R"(<sprite name="rank"> 0)");
}

TEST(StringUtilities, DurationsSwitchUnitsAtTheirThresholds) {
  // Seconds last up to 98. Minutes are rounded, so 150 s gives 3m and 3599 s gives 60m, but hours
  // are cut off: one second short of a day is still 23h.
  const std::pair<uint64_t, const char*> cases[] = {{0, "0s"},    {98, "98s"},   {99, "2m"},
                                                    {150, "3m"},  {3599, "60m"}, {86399, "23h"},
                                                    {86400, "1d"}};
  for (const auto& [seconds, expected] : cases) {
    EXPECT_EQ(StringUtilities::GetShortenedTimeString(seconds), expected);
  }
  EXPECT_EQ(StringUtilities::GetShortenedTimeString(std::chrono::seconds(-5)), "0s");
  // 90061 is 86400 + 3600 + 60 + 1. Units of zero are left out and each unit brings its own
  // leading space, so a duration of zero gives an empty text.
  EXPECT_EQ(StringUtilities::GetLongTimeString(90061), " 1d 1h 1m 1s");
  EXPECT_EQ(StringUtilities::GetLongTimeString(3600), " 1h");
  EXPECT_EQ(StringUtilities::GetLongTimeString(0), "");
}

TEST(StringUtilities, AmountsCarryTheirIconsAndColours) {
  EXPECT_EQ(StringUtilities::FormatScrapOutput_Insufficient(7),
            R"(<color=#FF2E2E><sprite name="scrap"> </allcaps>7 </color>)");
  // First place has its own icon and a plain number, whereas second place goes through the
  // shortened form with its tag and trailing space.
  EXPECT_EQ(StringUtilities::FormatRankOutput(1), R"(<sprite name="rankfirst"> 1)");
  EXPECT_EQ(StringUtilities::FormatRankOutput(2), R"(<sprite name="ranksecond"> </allcaps>2 )");
  // 0.125 is 12.5 percent, and the half is rounded up to 13.
  EXPECT_EQ(StringUtilities::FormatFruitHealth(0.125f), R"(<sprite name="fruithealth"> 13%)");
  EXPECT_EQ(StringUtilities::FormatDistanceOutput(1234.5f), "1,235m");
  EXPECT_EQ(StringUtilities::FormatRarityColorText(FruitRarity::Epic, "a"),
            "<color=#C653BE>a</color>");
}

}  // namespace
}  // namespace tg
