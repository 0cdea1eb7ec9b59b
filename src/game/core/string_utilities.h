// Amounts, distances, ranks and durations as the rich text that the player reads.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace tg {

class Text;
// A scoped enum declared without a type is an int underneath, so these declarations are enough to
// pass the enums by value without including their header.
enum class FruitRarity;
enum class FruitTypes;

// Suffixes follow the current language; separators follow the current culture.
class StringUtilities {
 public:
  // Each icon is a sprite tag inside the text, so the name in quotes must be one that the text
  // renderer knows.
  static constexpr char RICHTEXT_CURRENCYICON[] = R"(<sprite name="money">)";
  static constexpr char RICHTEXT_SCRAPICON[] = R"(<sprite name="scrap">)";
  static constexpr char RICHTEXT_PREMIUMCURRENCYICON[] = R"(<sprite name="premium">)";
  // WithIcon puts this between an icon and what follows it.
  static constexpr char RICHTEXT_ICONLEADINGGAP[] = " ";
  static constexpr char RICHTEXT_ADICON[] = R"(<sprite name="ad">)";
  static constexpr char RICHTEXT_FRUITHEALTH[] = R"(<sprite name="fruithealth">)";
  static constexpr char RICHTEXT_GROWTIME[] = R"(<sprite name="growtime">)";
  static constexpr char RICHTEXT_FRUITICON[] = R"(<sprite name="fruit">)";
  static constexpr char RICHTEXT_FRUITLEVEL[] = R"(<sprite name="fruitlevel">)";
  // The same sprite as RICHTEXT_CURRENCYICON: a fruit's value is shown as money.
  static constexpr char RICHTEXT_FRUITVALUE[] = R"(<sprite name="money">)";
  static constexpr char RICHTEXT_CANNONLEVEL[] = R"(<sprite name="cannonlevel">)";
  static constexpr char RICHTEXT_CANNONRANGE[] = R"(<sprite name="cannonrange">)";
  static constexpr char RICHTEXT_RANKICON[] = R"(<sprite name="rank">)";
  static constexpr char RICHTEXT_RANKFIRSTICON[] = R"(<sprite name="rankfirst">)";
  static constexpr char RICHTEXT_RANKSECONDICON[] = R"(<sprite name="ranksecond">)";
  static constexpr char RICHTEXT_RANKTHIRDICON[] = R"(<sprite name="rankthird">)";
  static constexpr char RICHTEXT_OFFERTIMEICON[] = R"(<sprite name="offertime">)";
  static constexpr char RICHTEXT_OFFERTIMEICON_SCRAP[] = R"(<sprite name="offertime_scrap">)";
  static constexpr char RICHTEXT_GOLDENRETRIEVERICON[] = R"(<sprite name="goldenretriever">)";
  // ShortenNumber puts this closing tag before the number, and so before suffixes whose case
  // matters, such as "k" and "Tsd.".
  static constexpr char RICHTEXT_ALLCAPS_END[] = "</allcaps>";
  // These strings serve both as color tags in rich text and as input to ParseHexColor, whose
  // result is used unchecked in places, so each must stay a valid hex color.
  static constexpr char COLOR_HEX_INSUFFICIENT[] = "#FF2E2E";
  static constexpr char COLOR_HEX_NOTINTERACTABLE[] = "#592A1D";
  static constexpr char COlOR_HEX_POSITIVE_VALUE_GAIN[] = "#C6DE5D";
  static constexpr char COLOR_HEX_HIGHLIGHT[] = "#D4EF62";
  static constexpr char COLOR_HEX_TUTORIAL[] = "#7A3B36";
  static constexpr char COLOR_HEX_TUTORIALHIGHLIGHT[] = "#529E92";
  static constexpr char COLOR_HEX_COMMONTEXT[] = "#ADE3FF";
  static constexpr char COLOR_HEX_RARETEXT[] = "#00B4FF";
  static constexpr char COLOR_HEX_EPICTEXT[] = "#C653BE";
  static constexpr char COLOR_HEX_LEGENDARYTEXT[] = "#FCB862";
  // Larger amounts are shown as this one. Eight divisions by 1000 bring it to about 998.9, just
  // under the 999 above which a ninth would follow.
  static constexpr double SHORTENNUMBER_MAXVALUE = 9.989e26f;

  using NumberSuffixes = std::array<std::string_view, 9>;

  // 10500 gives "</allcaps>10.50 K". The space is there even with no suffix.
  static std::string ShortenNumber(double value);

  // The bare number still starts with the closing tag and has the space before its suffix, so it
  // is text for display and not for parsing.
  static std::string FormatMoneyOutputWithoutIcon(double amount);
  static std::string FormatScrapOutputWithoutIcon(int amount);
  static std::string FormatPremiumOutputWithoutIcon(int amount);
  static std::string FormatMoneyOutput(double amount);
  static std::string FormatScrapOutput(int amount);
  static std::string FormatPremiumOutput(int amount);
  // The caller decides that funds are short; nothing is compared here.
  static std::string FormatMoneyOutput_Insufficient(double amount);
  static std::string FormatScrapOutput_Insufficient(int amount);
  static std::string FormatPremiumOutput_Insufficient(int amount);

  // Distance and trick points are rounded to whole numbers and never shortened; their units are
  // the same in every language.
  static std::string FormatDistanceOutput(float metres);
  static std::string FormatTrickPointsOutput(float points);
  // Takes a fraction of full health: 0.75 gives 75%. Values outside 0 to 1 are not clamped.
  static std::string FormatFruitHealth(float fraction);
  // The icon for the rank, then the rank itself, shortened like an amount when it is large.
  static std::string FormatRankOutput(double rank);
  static std::string FormatRankIconOutput(double rank);

  // Upper case comes from a tag, so the text itself keeps its letters.
  static std::string OutputHighlightedString(std::string_view text);
  static std::string FormatNotInteractable(std::string_view text);
  static std::string FormatValueAddColor(std::string_view text);
  static std::string FormatRarityColorText(FruitRarity rarity, std::string_view text);
  // Color(0) for a rarity that has no color.
  static Color GetColorOfFruitRarity(FruitRarity rarity);

  // These do nothing for a missing text.
  static void FormatNotInteractable(Text* text);
  // Sets Color(1) whatever the text's color was before a tint, so a text authored in another color
  // does not get that back.
  static void ClearTextColor(Text* text);
  static void FormatInsufficentFundsColor(Text* text);

  // Built from the enumerator's name, so renaming a fruit type changes the term that translations
  // are looked up by.
  static std::string GetFruitTypeLocalizationTerm(FruitTypes type);
  static std::string SpaceCamelCase(std::string_view text);

  // The largest unit alone, for countdowns: "23h".
  static std::string GetShortenedTimeString(uint64_t seconds);
  // Takes fractional seconds; a negative span counts as zero.
  static std::string GetShortenedTimeString(std::chrono::duration<double> span);
  // Every unit that is not zero, each after a space: " 1h 30m".
  static std::string GetLongTimeString(uint64_t seconds);
  // 0 days, 1 hours, 2 minutes, 3 seconds.
  static std::string_view GetTimeSuffix(int unitIndex);
  // The reference is to a constant table and stays valid, but it keeps to the language current at
  // the call.
  static const NumberSuffixes& GetLocalizedNumberSuffixes();
};

}  // namespace tg
