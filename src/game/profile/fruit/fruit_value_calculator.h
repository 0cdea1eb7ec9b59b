// What the run's fruit sells for, given how far it rolled and the tricks that it scored.
#pragma once

namespace tg {

class FruitValueCalculator {
 public:
  static constexpr float valuePerMeter = 0.001f;
  static constexpr float deadValuePerMeter = 0.0005f;
  static constexpr float fallbackFruitValue = 10;
  static constexpr float trickPointToCurrencyConstant = 0.0001f;

  static double GetValueOfCurrentFruit();
  static double GetValueOfCurrentFruit(bool deathStatusOverride);
  // The two shares of a live fruit's price that the market lists.
  static double GetValueOfCurrentFruitDistance();
  static double GetValueOfCurrentFruitTrickPoints();

  // The rule itself, for any run. It is not rounded.
  static double Price(double fruitValue, float meters, float trickPoints, bool dead);
};

}  // namespace tg
