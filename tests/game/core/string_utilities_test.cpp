#include "game/core/string_utilities.h"

#include <gtest/gtest.h>

#include "engine/text/localization.h"
#include "game/profile/fruit/fruit_types.h"

namespace tg {
namespace {

TEST(StringUtilities, NumbersAreShortenedWithTheLanguagesSuffixAndTheCulturesSeparators) {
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

TEST(StringUtilities, DurationsSwitchUnitsAtTheirThresholds) {
  const std::pair<uint64_t, const char*> cases[] = {{0, "0s"},    {98, "98s"},   {99, "2m"},
                                                    {150, "3m"},  {3599, "60m"}, {86399, "23h"},
                                                    {86400, "1d"}};
  for (const auto& [seconds, expected] : cases) {
    EXPECT_EQ(StringUtilities::GetShortenedTimeString(seconds), expected);
  }
  EXPECT_EQ(StringUtilities::GetShortenedTimeString(std::chrono::seconds(-5)), "0s");
  EXPECT_EQ(StringUtilities::GetLongTimeString(90061), " 1d 1h 1m 1s");
  EXPECT_EQ(StringUtilities::GetLongTimeString(3600), " 1h");
  EXPECT_EQ(StringUtilities::GetLongTimeString(0), "");
}

TEST(StringUtilities, AmountsCarryTheirIconsAndColours) {
  EXPECT_EQ(StringUtilities::FormatScrapOutput_Insufficient(7),
            R"(<color=#FF2E2E><sprite name="scrap"> </allcaps>7 </color>)");
  EXPECT_EQ(StringUtilities::FormatRankOutput(1), R"(<sprite name="rankfirst"> 1)");
  EXPECT_EQ(StringUtilities::FormatRankOutput(2), R"(<sprite name="ranksecond"> </allcaps>2 )");
  EXPECT_EQ(StringUtilities::FormatFruitHealth(0.125f), R"(<sprite name="fruithealth"> 13%)");
  EXPECT_EQ(StringUtilities::FormatDistanceOutput(1234.5f), "1,235m");
  EXPECT_EQ(StringUtilities::FormatRarityColorText(FruitRarity::Epic, "a"),
            "<color=#C653BE>a</color>");
}

}  // namespace
}  // namespace tg
