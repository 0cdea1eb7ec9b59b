/*
 * Writes numbers with a locale's separators and splits locale names into their parts. ICU supplies
 * the separators, read once in the constructor, while the digits and their rounding come from
 * Decimal. Both constructors share ParseLocale, which drops an encoding or modifier and falls back
 * to English.
 */
#include "engine/text/culture.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include "engine/text/decimal.h"

namespace tg {
namespace {

constexpr size_t kGroupSize = 3;

icu::Locale ParseLocale(std::string_view name) {
  name = name.substr(0, name.find_first_of(".@"));
  const bool namesNoLanguage = name.empty() || name == "C" || name == "POSIX";
  return {namesNoLanguage ? "en" : std::string(name).c_str()};
}

}  // namespace

Culture::Culture(std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale parsed = ParseLocale(locale);
  // FormatNumber writes the digits 0 to 9, so the separators must be the ones that go with Latin
  // digits.
  parsed.setKeywordValue("numbers", "latn", status);
  const icu::DecimalFormatSymbols symbols(parsed, status);
  // On failure the defaults "," and "." stay.
  if (U_FAILURE(status)) return;
  const auto read = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
    std::string text;
    return symbols.getSymbol(symbol).toUTF8String(text);
  };
  groupSeparator = read(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  decimalSeparator = read(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}

std::string Culture::FormatNumber(double value, int decimals) const {
  return FormatNumber(Decimal(value), decimals);
}

std::string Culture::FormatNumber(const Decimal& value, int decimals) const {
  const std::string digits = value.RoundedDigits(decimals);
  const size_t wholeDigits = digits.size() - decimals;

  // Without this, -0.4 at 0 places would show as "-0".
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  std::string text = value.IsNegative() && !isZero ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i == wholeDigits) text += decimalSeparator;
    // For "123456700" with 2 decimals, wholeDigits is 7, so separators go in at 1 and 4:
    // "1,234,567.00".
    if (i > 0 && i < wholeDigits && (wholeDigits - i) % kGroupSize == 0) text += groupSeparator;
    text += digits[i];
  }
  return text;
}

LocaleName::LocaleName(std::string_view locale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale parsed = ParseLocale(locale);
  parsed.addLikelySubtags(status);
  language = parsed.getLanguage();
  script = parsed.getScript();
  region = parsed.getCountry();
}

}  // namespace tg
