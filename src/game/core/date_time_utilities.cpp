/*
 * Writes and reads dates in one fixed text form and measures the seconds between two of them.
 * Parsing eats the text from the front, field by field, until only AM or PM is left, and gives
 * nothing at the first mismatch. The functions that log go through the same parser.
 */
#include "game/core/date_time_utilities.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace tg {
namespace {

using namespace std::chrono;

constexpr int kHalfDayHours = 12;

// Takes a number from `least` to `most` and the separator after it off the front of the text.
bool TakeField(std::string_view& text, int least, int most, char separator, int& value) {
  // Leading zeros are accepted, so 03 and 3 read alike, but a leading space is an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  text.remove_prefix(end - text.data());
  // Empty text starts with no separator, so the removal of one character below always has one to
  // remove.
  if (error != std::errc() || value < least || value > most || !text.starts_with(separator)) {
    return false;
  }
  text.remove_prefix(1);
  return true;
}

std::optional<DateTime> ParseOrLog(std::string_view text, std::string_view name) {
  const std::optional<DateTime> parsed = DateTimeUtilities::TryParse(text);
  if (!parsed)
    LogError("Did not recognize {0} string as a DateTime format.\n{0} = {1}", name, text);
  return parsed;
}

}  // namespace

std::string DateTimeUtilities::GetDateTime() { return Format(floor<seconds>(Time::Utc())); }

std::string DateTimeUtilities::Format(DateTime dateTime) {
  const sys_days midnight = floor<days>(dateTime);
  const year_month_day date(midnight);
  const hh_mm_ss time(dateTime - midnight);
  // Hour 0 is written as 12 AM, hour 12 as 12 PM and hour 16 as 4 PM.
  return fmt::format("{}/{}/{:04} {}:{:02}:{:02} {}", unsigned(date.month()), unsigned(date.day()),
                     int(date.year()), make12(time.hours()).count(), time.minutes().count(),
                     time.seconds().count(), is_pm(time.hours()) ? "PM" : "AM");
}

std::optional<DateTime> DateTimeUtilities::TryParse(std::string_view text) {
  int m = 0, d = 0, y = 0, hour = 0, minute = 0, second = 0;
  // The calls must stand in the order of the text, since each one consumes what it has read.
  const bool wellFormed = TakeField(text, 1, 12, '/', m) && TakeField(text, 1, 31, '/', d) &&
                          TakeField(text, 1, 9999, ' ', y) &&
                          TakeField(text, 1, kHalfDayHours, ':', hour) &&
                          TakeField(text, 0, 59, ':', minute) &&
                          TakeField(text, 0, 59, ' ', second) && (text == "AM" || text == "PM");
  if (!wellFormed) return std::nullopt;
  const year_month_day date = year(y) / m / d;
  // The day was only held to 31 so far; this turns away 2/30, or 2/29 outside a leap year.
  if (!date.ok()) return std::nullopt;
  return sys_days(date) + make24(hours(hour), text == "PM") + minutes(minute) + seconds(second);
}

std::optional<DateTime> DateTimeUtilities::ConvertFromStringToDateTime(std::string_view dateTime) {
  return ParseOrLog(dateTime, "dateTime");
}

uint64_t DateTimeUtilities::DifferenceBetweenDateTimesInSeconds(std::string_view dateTime1,
                                                                std::string_view dateTime2) {
  const std::optional<DateTime> first = ParseOrLog(dateTime1, "dateTime1");
  // A bad first date ends it here, so the second is neither parsed nor logged.
  if (!first) return 0;
  const std::optional<DateTime> second = ParseOrLog(dateTime2, "dateTime2");
  // Compared before subtracting, because the result is unsigned and a negative count would become
  // a huge one. From 4:05:09 PM to 4:06:00 PM gives 51.
  return second && *second > *first ? (*second - *first).count() : 0;
}

}  // namespace tg
