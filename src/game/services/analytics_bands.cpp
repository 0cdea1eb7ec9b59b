/*
 * Turns exact figures into a few fixed labels or rounded numbers, so that analytics events report
 * groups instead of single values. Most labels come from BandOf, which takes the first band whose
 * lower bound the value reaches.
 */
#include "game/services/analytics_bands.h"

#include <cmath>

#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/persistant_distance_profile.h"

namespace tg {
namespace {

// The lower bound is inclusive.
struct Band {
  double from;
  const char* name;
};

// The bands run from the highest down.
std::string BandOf(double value, std::initializer_list<Band> bands, const char* lowest) {
  for (const Band& band : bands) {
    if (value >= band.from) return band.name;
  }
  return lowest;
}

}  // namespace

float AnalyticsBands::FormatDistance(float metres) {
  const float rest = std::fmod(metres, 1000.f);
  // Of 1300, 1500 and 1700 metres, the rests 300, 500 and 700 give 1000, 1500 and 2000.
  const float fraction = rest >= 666 ? 1.f : rest <= 333 ? 0.f : 0.5f;
  return (std::floor(metres / 1000) + fraction) * 1000;
}

float AnalyticsBands::FormatDistanceLessCannonAmount(float metres) {
  return FormatDistance(
      metres - PlayerProfileHandler::GetPersistantDistanceProfile().GetCurrentStartingDistance());
}

std::string AnalyticsBands::FormatAirTime(float seconds) {
  // Rounding first makes 41 the right bound for ">40s": 40.4 becomes 40 and stays in "20-40s",
  // while 40.6 becomes 41.
  return BandOf(std::nearbyint(seconds), {{41, ">40s"}, {20, "20-40s"}, {10, "10-20s"}}, "<10s");
}

std::string AnalyticsBands::FormatWallRideDistance(float metres) {
  return BandOf(std::nearbyint(metres), {{21, ">20m"}, {10, "10-20m"}, {5, "5-10m"}}, "<5m");
}

int AnalyticsBands::FormatScrapCollected(int scrap) {
  // Rounds down to tens, so 37 gives 30, but 1 to 9 give 10 to stay distinct from none.
  return scrap > 0 && scrap < 10 ? 10 : scrap / 10 * 10;
}

std::string AnalyticsBands::FormatFreshnessRemaining(int percent) {
  return std::to_string(percent / 10 * 10) + "%";
}

std::string AnalyticsBands::FormatPremiumRanges(int premium) {
  return BandOf(premium, {{201, ">200"}, {150, "150-200"}, {100, "100-150"}, {50, "50-100"}},
                "<50");
}

std::string AnalyticsBands::FormatSessionLength(int seconds) {
  return BandOf(
      seconds,
      {{1801, ">30 minutes"}, {600, "10-30 minutes"}, {300, "5-10 minutes"}, {60, "1-5 minutes"}},
      "<1 minute");
}

std::string AnalyticsBands::FormatLocalTime(UtcTime time) {
  using namespace std::chrono;
  const UtcTime local = time + Time::LocalOffset();
  const double hour = duration<double, hours::period>(local - floor<days>(local)).count();
  // This band wraps past midnight: late hours are caught here, and those before 9 fall through to
  // the same label.
  if (hour > 21) return "9pm-9am";
  return BandOf(hour, {{17, "5pm-9pm"}, {14, "2pm-5pm"}, {11, "11am-2pm"}, {9, "9am-11am"}},
                "9pm-9am");
}

std::string AnalyticsBands::FormatDayOfWeek(UtcTime time) {
  using namespace std::chrono;
  // Starts at Sunday because c_encoding counts Sunday as 0.
  constexpr const char* kNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
  return kNames[weekday(floor<days>(time + Time::LocalOffset())).c_encoding()];
}

}  // namespace tg
