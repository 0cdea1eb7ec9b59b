/*
 * Stores a double as its shortest decimal digits and a point position, so scaling only shifts the
 * point and rounding looks at decimal digits. The size equals 0.digits times 10 to the power
 * `point`: 0.05 is "5" with point -1.
 */
#include "engine/text/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tg {
namespace {

// More whole digits than a long long holds for certain.
constexpr int kLongestWholePart = 18;

}  // namespace

Decimal::Decimal(double value) {
  if (!std::isfinite(value) || value == 0) return;
  char text[32];
  // The shortest form: "-1.0075e+04".
  const auto end =
      std::to_chars(text, text + sizeof text, value, std::chars_format::scientific).ptr;
  const std::string_view written(text, end);
  const size_t exponentAt = written.find('e');
  for (const char c : written.substr(0, exponentAt)) {
    if (c == '-') negative = true;
    if (c >= '0' && c <= '9') digits += c;
  }
  // "1.0075e+04" has one digit before its point, so exponent 4 becomes 5, and the digits "10075"
  // are all whole.
  point = std::atoi(std::string(written.substr(exponentAt + 1)).c_str()) + 1;
  digits.erase(digits.find_last_not_of('0') + 1);
}

Decimal Decimal::Scaled(int exponent) const {
  Decimal scaled = *this;
  if (!digits.empty()) scaled.point += exponent;
  return scaled;
}

std::pair<long long, bool> Decimal::WholePart() const {
  // The -1 makes IsAbove true and IsBelow false for a positive value.
  if (point > kLongestWholePart) return {-1, false};
  if (point <= 0) return {0, !digits.empty()};
  std::string whole = digits.substr(0, point);
  whole.resize(point, '0');
  return {std::stoll(whole), std::ssize(digits) > point};
}

bool Decimal::IsAbove(long long whole) const {
  if (negative || digits.empty()) return false;
  const auto [part, hasFraction] = WholePart();
  return part < 0 || part > whole || (part == whole && hasFraction);
}

bool Decimal::IsBelow(long long whole) const {
  if (negative) return true;
  const auto part = WholePart().first;
  return part >= 0 && part < whole;
}

std::string Decimal::RoundedDigits(int decimals) const {
  const int kept = point + decimals;
  std::string rounded;
  if (kept >= std::ssize(digits)) {
    rounded = digits;
    rounded.resize(kept, '0');
  } else if (kept >= 0) {
    rounded = digits.substr(0, kept);
    // 1.005 at 2 places keeps "100", sees '5' and gives "101". 9.96 at 1 place keeps "99", and the
    // carry runs off the front to give "100".
    if (digits[kept] >= '5') {  // a half or more of the last place kept
      int at = kept - 1;
      for (; at >= 0 && rounded[at] == '9'; --at) rounded[at] = '0';
      if (at < 0) {
        rounded.insert(rounded.begin(), '1');
      } else {
        ++rounded[at];
      }
    }
  }
  // 0.05 at 2 places arrives as "5" and becomes "005"; a value too small to leave any digit
  // becomes all zeros.
  if (std::ssize(rounded) < decimals + 1) rounded.insert(0, decimals + 1 - rounded.size(), '0');
  return rounded;
}

}  // namespace tg
