#include "engine/text/culture.h"

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <cmath>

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
  parsed.setKeywordValue("numbers", "latn", status);
  const icu::DecimalFormatSymbols symbols(parsed, status);
  if (U_FAILURE(status)) return;
  const auto read = [&](icu::DecimalFormatSymbols::ENumberFormatSymbol symbol) {
    std::string text;
    return symbols.getSymbol(symbol).toUTF8String(text);
  };
  groupSeparator = read(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol);
  decimalSeparator = read(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol);
}

std::string Culture::FormatNumber(double value, int decimals) const {
  if (!std::isfinite(value)) return fmt::format("{}", value);
  const double scaled = std::round(value * std::pow(10.0, decimals));
  const std::string digits = fmt::format("{:0{}.0f}", std::abs(scaled), decimals + 1);
  const size_t wholeDigits = digits.size() - decimals;

  std::string text = scaled < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i == wholeDigits) text += decimalSeparator;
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
