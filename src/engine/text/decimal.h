// A number as the shortest decimal that reads back as the same double: the value that a reader
// takes it for, and so the one to scale and round. In binary, 10,075 / 1000 falls just short of
// 10.075, and rounding it would lose the half.
#pragma once

#include <string>
#include <utility>

namespace tg {

class Decimal {
 public:
  // Not a number and the infinities read as 0.
  explicit Decimal(double value);

  // This value times 10 to the power `exponent`, exactly.
  Decimal Scaled(int exponent) const;

  bool IsNegative() const { return negative; }
  // Compared with a whole number of 0 or more.
  bool IsAbove(long long whole) const;
  bool IsBelow(long long whole) const;

  // The size rounded half away from zero to `decimals` places, as digits without a point, of which
  // there are at least `decimals` + 1: 1.005 gives "101" for 2 places.
  std::string RoundedDigits(int decimals) const;

 private:
  // The whole part, or -1 when it is too long for a long long, and whether a fraction follows.
  std::pair<long long, bool> WholePart() const;

  bool negative = false;
  std::string digits;  // the significant digits, with no zero at either end; empty for 0
  int point = 0;       // how many of them stand before the decimal point: may be < 0 or > size
};

}  // namespace tg
