// The one text form of every stored date: UTC, as "3/7/2026 4:05:09 PM", whatever the locale.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

using DateTime = std::chrono::sys_seconds;

class DateTimeUtilities {
 public:
  static constexpr std::string_view cultureInfo = "en-US";

  static std::string GetDateTime();
  static std::string Format(DateTime dateTime);
  static std::optional<DateTime> TryParse(std::string_view dateTime);
  // As TryParse, but text that is no date is logged as an error.
  static std::optional<DateTime> ConvertFromStringToDateTime(std::string_view dateTime);
  // 0 when the second date is the earlier one or either is no date.
  static uint64_t DifferenceBetweenDateTimesInSeconds(std::string_view dateTime1,
                                                      std::string_view dateTime2);
  static std::string_view GetDefaultCultureInfo() { return cultureInfo; }
};

}  // namespace tg
