// The coarse bands in which analytics events report their figures.
#pragma once

#include <string>

#include "engine/base/time.h"

namespace tg {

class AnalyticsBands {
 public:
  // To the nearest 500 m, with the whole thousands favoured.
  static float FormatDistance(float metres);
  static float FormatDistanceLessCannonAmount(float metres);
  static std::string FormatAirTime(float seconds);
  static std::string FormatWallRideDistance(float metres);
  static int FormatScrapCollected(int scrap);
  static std::string FormatFreshnessRemaining(int percent);
  static std::string FormatPremiumRanges(int premium);
  static std::string FormatSessionLength(int seconds);
  // Both convert the time to the device's local time.
  static std::string FormatLocalTime(UtcTime time);
  static std::string FormatDayOfWeek(UtcTime time);
};

}  // namespace tg
