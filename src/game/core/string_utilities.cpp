/*
 * Turns amounts, ranks, rarities and durations into rich text for the current language. The money,
 * scrap and premium formatters share one path: ShortenNumber makes the number, WithIcon puts a
 * sprite before it and Colored wraps the whole. CurrentSuffixes picks the language's row from a
 * constant table for both number and time suffixes, and is asked on each call, so a language
 * change shows in the next string made. Nothing is cached but two parsed colors.
 */
#include "game/core/string_utilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/hex_color.h"
#include "engine/base/log.h"
#include "engine/text/decimal.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "game/profile/fruit/fruit_types.h"

namespace tg {
namespace {

using NumberSuffixes = StringUtilities::NumberSuffixes;
using TimeSuffixes = std::array<std::string_view, 4>;

// Languages differ only in the first four suffixes, for 10^3, 10^6, 10^9 and 10^12; the letter
// pairs after them are shared.
constexpr NumberSuffixes StartingWith(std::string_view thousand, std::string_view million,
                                      std::string_view billion, std::string_view trillion) {
  return {thousand, million, billion, trillion, "aa", "bb", "cc", "dd", "ee"};
}

// Letters beyond Latin and Cyrillic must also be listed in content/fonts/fonts.yaml.
constexpr NumberSuffixes NUMBER_SUFFIXES_EN = StartingWith("K", "M", "B", "T");
constexpr NumberSuffixes NUMBER_SUFFIXES_ZH_HANS = StartingWith("K", "M", "B", "T");
constexpr NumberSuffixes NUMBER_SUFFIXES_ZH_HANT = StartingWith("K", "M", "B", "T");
constexpr NumberSuffixes NUMBER_SUFFIXES_FR = StartingWith("k", "M", "G", "T");
constexpr NumberSuffixes NUMBER_SUFFIXES_DE = StartingWith("Tsd.", "Mio.", "Mrd.", "Bio.");
constexpr NumberSuffixes NUMBER_SUFFIXES_IT = StartingWith("K", "MLN", "MLD", "BLN");
constexpr NumberSuffixes NUMBER_SUFFIXES_JA = StartingWith("K", "M", "B", "T");
constexpr NumberSuffixes NUMBER_SUFFIXES_KO = StartingWith("천", "백만", "십억", "조");
constexpr NumberSuffixes NUMBER_SUFFIXES_PT_BR = StartingWith("K", "M", "B", "T");
// The entries mix Cyrillic and Latin letters that look alike, so compare characters, not shapes,
// when editing.
constexpr NumberSuffixes NUMBER_SUFFIXES_RU = StartingWith("Т", "M", "МЛ", "T");
// The same letter can mean different sizes: "M" is a thousand here but a million in English, and
// "B" is a thousand in Turkish.
constexpr NumberSuffixes NUMBER_SUFFIXES_ES = StartingWith("M", "MLL", "MM", "B");
constexpr NumberSuffixes NUMBER_SUFFIXES_ES_MX = StartingWith("M", "MLL", "MM", "MdM");
constexpr NumberSuffixes NUMBER_SUFFIXES_TR = StartingWith("B", "MN", "MR", "TN");

// The order is that of TimeUnit: days, hours, minutes, seconds.
constexpr TimeSuffixes TIME_SUFFIXES_EN = {"d", "h", "m", "s"};
constexpr TimeSuffixes TIME_SUFFIXES_ZH_HANS = {"日", "时", "分", "秒"};
constexpr TimeSuffixes TIME_SUFFIXES_ZH_HANT = {"日", "小時", "分鐘", "秒"};
constexpr TimeSuffixes TIME_SUFFIXES_FR = {"j", "h", "min", "s"};
constexpr TimeSuffixes TIME_SUFFIXES_DE = {"T.", "Std.", "Min.", "Sek."};
constexpr TimeSuffixes TIME_SUFFIXES_IT = {"g", "h", "m", "s"};
constexpr TimeSuffixes TIME_SUFFIXES_JA = {"日", "時間", "分", "秒"};
constexpr TimeSuffixes TIME_SUFFIXES_KO = {"일", "시", "분", "초"};
constexpr TimeSuffixes TIME_SUFFIXES_PT_BR = {"d", "h", "m", "s"};
constexpr TimeSuffixes TIME_SUFFIXES_RU = {"дн.", "ч", "мин.", "с"};
constexpr TimeSuffixes TIME_SUFFIXES_ES = {"d", "h", "min", "s"};
constexpr TimeSuffixes TIME_SUFFIXES_ES_MX = {"d", "h", "min", "s"};
constexpr TimeSuffixes TIME_SUFFIXES_TR = {"g", "sa", "dk", "sn"};

// Holds references, so the tables must live as long as the rows do; both are constants of this
// file.
struct LanguageSuffixes {
  std::string_view code;
  const NumberSuffixes& numbers;
  const TimeSuffixes& time;
};

// English must stay first: CurrentSuffixes falls back to the first row.
constexpr LanguageSuffixes kSuffixes[] = {
    {"en", NUMBER_SUFFIXES_EN, TIME_SUFFIXES_EN},
    {"zh-CN", NUMBER_SUFFIXES_ZH_HANS, TIME_SUFFIXES_ZH_HANS},
    {"zh-TW", NUMBER_SUFFIXES_ZH_HANT, TIME_SUFFIXES_ZH_HANT},
    {"fr", NUMBER_SUFFIXES_FR, TIME_SUFFIXES_FR},
    {"de", NUMBER_SUFFIXES_DE, TIME_SUFFIXES_DE},
    {"it", NUMBER_SUFFIXES_IT, TIME_SUFFIXES_IT},
    {"ja", NUMBER_SUFFIXES_JA, TIME_SUFFIXES_JA},
    {"ko", NUMBER_SUFFIXES_KO, TIME_SUFFIXES_KO},
    {"pt", NUMBER_SUFFIXES_PT_BR, TIME_SUFFIXES_PT_BR},
    {"ru", NUMBER_SUFFIXES_RU, TIME_SUFFIXES_RU},
    {"es", NUMBER_SUFFIXES_ES, TIME_SUFFIXES_ES},
    {"es-MX", NUMBER_SUFFIXES_ES_MX, TIME_SUFFIXES_ES_MX},
    {"tr", NUMBER_SUFFIXES_TR, TIME_SUFFIXES_TR},
};

// These values index kSecondsIn and each TimeSuffixes table, and are the unit numbers that
// GetTimeSuffix takes. They run from largest to smallest, which GetLongTimeString relies on to
// carry the remainder down.
enum TimeUnit { kDays, kHours, kMinutes, kSeconds };
constexpr uint64_t kSecondsIn[] = {86400, 3600, 60, 1};
constexpr uint64_t kFewestSecondsShownAsMinutes = 99;

// A number up to 9999 is shown in full, but once it has been divided it must come down to 999 or
// less. So 9999 stays whole, while 10000 becomes 10.00 with the first suffix.
constexpr long long kLargestUnshortened = 9999;
constexpr long long kLargestBeforeSuffix = 999;
constexpr long long kSmallestWithoutDecimals = 100;

const LanguageSuffixes& CurrentSuffixes() {
  // The code must match a row exactly: "es-MX" has its own, but a regional code without one, such
  // as "fr-CA", gets the English suffixes and not the French.
  const auto* found =
      std::ranges::find(kSuffixes, Localization::CurrentLanguageCode(), &LanguageSuffixes::code);
  return found == std::end(kSuffixes) ? kSuffixes[0] : *found;
}

std::string WholeNumber(double value) {
  return Localization::CurrentCulture().FormatNumber(value, 0);
}

std::string WithIcon(std::string icon, std::string_view text) {
  return icon.append(StringUtilities::RICHTEXT_ICONLEADINGGAP).append(text);
}

std::string Colored(std::string_view hex, std::string_view text) {
  return fmt::format("<color={}>{}</color>", hex, text);
}

std::string Count(uint64_t count, int unit) {
  return fmt::format("{}{}", count, StringUtilities::GetTimeSuffix(unit));
}

// Gives nothing for a value outside the four rarities, and each caller chooses its own fallback. A
// new rarity needs a case here and a color constant.
std::optional<std::string_view> HexOfRarity(FruitRarity rarity) {
  switch (rarity) {
    case FruitRarity::Common:
      return StringUtilities::COLOR_HEX_COMMONTEXT;
    case FruitRarity::Rare:
      return StringUtilities::COLOR_HEX_RARETEXT;
    case FruitRarity::Epic:
      return StringUtilities::COLOR_HEX_EPICTEXT;
    case FruitRarity::Legendary:
      return StringUtilities::COLOR_HEX_LEGENDARYTEXT;
  }
  return std::nullopt;
}

}  // namespace

// The decimal value is divided and rounded, not the double (decimal.h). Infinity shows as the
// limit; minus infinity and what is not a number (which std::min passes through) show as 0.
std::string StringUtilities::ShortenNumber(double value) {
  Decimal shown(std::min(value, SHORTENNUMBER_MAXVALUE));
  const NumberSuffixes& suffixes = GetLocalizedNumberSuffixes();
  std::string_view suffix;
  size_t steps = 0;
  // Each pass divides by 1000 and moves one suffix on. 1500000 goes to 1500, still above 999, then
  // to 1.5 with the second suffix. 999500 goes to 999.5 and on to 0.9995, which reads 1.00 million
  // and not 1000 thousand. Negative values are never above the limit, so they stay unshortened.
  for (; shown.IsAbove(steps == 0 ? kLargestUnshortened : kLargestBeforeSuffix); ++steps) {
    shown = shown.Scaled(-3);
    if (steps + 1 < suffixes.size()) {
      // steps still counts the divisions before this one, so the first division takes suffix 0.
      suffix = suffixes[steps];
    } else {
      LogError("Number too large to display properly");
    }
  }
  // Two decimals are for shortened numbers below 100 and for fractions between 0 and 1: 25000
  // gives 25.00, 250000 gives 250, 0.25 stays 0.25. An unshortened 12.7 is rounded to 13, and zero
  // has no decimals.
  const bool withDecimals = (steps > 0 && shown.IsBelow(kSmallestWithoutDecimals)) ||
                            (shown.IsAbove(0) && shown.IsBelow(1));
  return fmt::format("{}{} {}", RICHTEXT_ALLCAPS_END,
                     Localization::CurrentCulture().FormatNumber(shown, withDecimals ? 2 : 0),
                     suffix);
}

std::string StringUtilities::FormatMoneyOutputWithoutIcon(double amount) {
  return ShortenNumber(amount);
}

std::string StringUtilities::FormatMoneyOutput(double amount) {
  return WithIcon(RICHTEXT_CURRENCYICON, ShortenNumber(amount));
}

std::string StringUtilities::FormatMoneyOutput_Insufficient(double amount) {
  // The color goes around the finished text, so its tags enclose the icon as well as the number.
  return Colored(COLOR_HEX_INSUFFICIENT, FormatMoneyOutput(amount));
}

std::string StringUtilities::FormatScrapOutputWithoutIcon(int amount) {
  // An int converts to double exactly, so scrap and premium amounts lose nothing on the way in.
  return ShortenNumber(amount);
}

std::string StringUtilities::FormatScrapOutput(int amount) {
  return WithIcon(RICHTEXT_SCRAPICON, ShortenNumber(amount));
}

std::string StringUtilities::FormatScrapOutput_Insufficient(int amount) {
  return Colored(COLOR_HEX_INSUFFICIENT, FormatScrapOutput(amount));
}

std::string StringUtilities::FormatPremiumOutputWithoutIcon(int amount) {
  return ShortenNumber(amount);
}

std::string StringUtilities::FormatPremiumOutput(int amount) {
  return WithIcon(RICHTEXT_PREMIUMCURRENCYICON, ShortenNumber(amount));
}

std::string StringUtilities::FormatPremiumOutput_Insufficient(int amount) {
  return Colored(COLOR_HEX_INSUFFICIENT, FormatPremiumOutput(amount));
}

std::string StringUtilities::FormatDistanceOutput(float metres) {
  return WholeNumber(metres) + "m";
}

std::string StringUtilities::FormatTrickPointsOutput(float points) {
  return WholeNumber(points) + "pts";
}

std::string StringUtilities::FormatFruitHealth(float fraction) {
  return WithIcon(RICHTEXT_FRUITHEALTH, WholeNumber(fraction * 100) + "%");
}

std::string StringUtilities::FormatRankOutput(double rank) {
  // Rank 1 and anything below it skip ShortenNumber, so they carry neither its leading tag nor its
  // trailing space, and a fraction is rounded to a whole number.
  return WithIcon(FormatRankIconOutput(rank), rank > 1 ? ShortenNumber(rank) : WholeNumber(rank));
}

std::string StringUtilities::FormatRankIconOutput(double rank) {
  // Only exact values get a medal icon; 2.5 would get the plain one.
  if (rank == 1) return RICHTEXT_RANKFIRSTICON;
  if (rank == 2) return RICHTEXT_RANKSECONDICON;
  if (rank == 3) return RICHTEXT_RANKTHIRDICON;
  return RICHTEXT_RANKICON;
}

std::string StringUtilities::OutputHighlightedString(std::string_view text) {
  return fmt::format("<uppercase>{}</uppercase>", Colored(COLOR_HEX_HIGHLIGHT, text));
}

std::string StringUtilities::FormatNotInteractable(std::string_view text) {
  return Colored(COLOR_HEX_NOTINTERACTABLE, text);
}

std::string StringUtilities::FormatValueAddColor(std::string_view text) {
  return Colored(COlOR_HEX_POSITIVE_VALUE_GAIN, text);
}

std::string StringUtilities::FormatRarityColorText(FruitRarity rarity, std::string_view text) {
  // An unknown rarity still yields readable text: it comes back uncolored, with a warning in the
  // log.
  if (const auto hex = HexOfRarity(rarity)) return Colored(*hex, text);
  LogWarning("No Color set up for {}", static_cast<int>(rarity));
  return std::string(text);
}

Color StringUtilities::GetColorOfFruitRarity(FruitRarity rarity) {
  const auto hex = HexOfRarity(rarity);
  // The inner dereference relies on the rarity constants being valid hex colors.
  return hex ? *ParseHexColor(*hex) : Color(0);
}

void StringUtilities::FormatNotInteractable(Text* text) {
  // Parsed at the first call and kept for later ones.
  static const Color notInteractableColor = *ParseHexColor(COLOR_HEX_NOTINTERACTABLE);
  if (text) text->SetColor(notInteractableColor);
}

void StringUtilities::ClearTextColor(Text* text) {
  if (text) text->SetColor(Color(1));
}

void StringUtilities::FormatInsufficentFundsColor(Text* text) {
  static const Color insufficientColor = *ParseHexColor(COLOR_HEX_INSUFFICIENT);
  if (text) text->SetColor(insufficientColor);
}

std::string StringUtilities::GetFruitTypeLocalizationTerm(FruitTypes type) {
  return fmt::format("FruitTypes/{}", EnumName(type));
}

std::string StringUtilities::SpaceCamelCase(std::string_view text) {
  std::string spaced;
  for (const char letter : text) {
    // A space goes before every capital, the first letter included: "GoldenApple" becomes " Golden
    // Apple". The cast is needed because std::isupper is undefined for negative char values.
    if (std::isupper(static_cast<unsigned char>(letter))) spaced += ' ';
    spaced += letter;
  }
  return spaced;
}

std::string StringUtilities::GetShortenedTimeString(uint64_t seconds) {
  for (const TimeUnit unit : {kDays, kHours}) {
    // Days and hours are cut, not rounded: 86399 seconds give 23 hours, and 7199 give 1 hour.
    if (seconds >= kSecondsIn[unit]) return Count(seconds / kSecondsIn[unit], unit);
  }
  // 98 seconds still read as seconds; 99 are the first to read as minutes, and give 2.
  if (seconds < kFewestSecondsShownAsMinutes) return Count(seconds, kSeconds);
  // Adding half a minute rounds to the nearest one: 149 seconds give 2 minutes, 150 give 3. Just
  // under an hour, 3599 seconds give 60 minutes.
  return Count((seconds + kSecondsIn[kMinutes] / 2) / kSecondsIn[kMinutes], kMinutes);
}

std::string StringUtilities::GetShortenedTimeString(std::chrono::duration<double> span) {
  // A span that has already run out counts as 0, since a negative value has no place in the
  // unsigned type. Fractions are dropped: 59.9 becomes 59.
  return GetShortenedTimeString(static_cast<uint64_t>(std::max(span.count(), 0.0)));
}

std::string StringUtilities::GetLongTimeString(uint64_t seconds) {
  std::string text;
  for (const TimeUnit unit : {kDays, kHours, kMinutes, kSeconds}) {
    // For 5400, days are skipped, hours take 3600 and leave 1800, and minutes take the rest. Zero
    // seconds give an empty string.
    if (seconds >= kSecondsIn[unit]) text += " " + Count(seconds / kSecondsIn[unit], unit);
    seconds %= kSecondsIn[unit];
  }
  return text;
}

std::string_view StringUtilities::GetTimeSuffix(int unitIndex) {
  // An index outside 0 to 3 gives an empty suffix instead of reading past the table.
  return unitIndex >= kDays && unitIndex <= kSeconds ? CurrentSuffixes().time[unitIndex] : "";
}

const NumberSuffixes& StringUtilities::GetLocalizedNumberSuffixes() {
  return CurrentSuffixes().numbers;
}

}  // namespace tg
