// The customs of the player's region: how numbers are written.
#pragma once

#include <string>
#include <string_view>

namespace tg {

class Decimal;

class Culture {
 public:
  // `locale` is a name such as "de", "es-MX" or "pt_BR.UTF-8".
  explicit Culture(std::string_view locale);

  // With group separators; the decimal value is rounded half away from zero (decimal.h). What is
  // not a number shows as 0, as do the infinities.
  std::string FormatNumber(double value, int decimals) const;
  std::string FormatNumber(const Decimal& value, int decimals) const;

 private:
  std::string groupSeparator = ",";
  std::string decimalSeparator = ".";
};

// The name with its language, script and region spelt out: "zh_HK.UTF-8" gives zh, Hant and HK.
struct LocaleName {
  explicit LocaleName(std::string_view locale);

  std::string language;
  std::string script;
  std::string region;
};

}  // namespace tg
