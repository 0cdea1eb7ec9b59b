/*
 * Prices the current run's fruit from its value with the level bonus, the distance and the trick
 * points. The methods without parameters read the run afresh and apply the same rates as Price.
 */
#include "game/profile/fruit/fruit_value_calculator.h"

#include "engine/base/log.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/run_totals.h"

namespace tg {
namespace {

double ValueOf(const Fruit* fruit) {
  return fruit ? fruit->GetValue(true) : FruitValueCalculator::fallbackFruitValue;
}

}  // namespace

double FruitValueCalculator::GetValueOfCurrentFruit() {
  return GetValueOfCurrentFruit(RunTotals::OfCurrentRun().dead);
}

// The argument replaces the run's own death status, so a caller can price the same run either way.
double FruitValueCalculator::GetValueOfCurrentFruit(bool deathStatusOverride) {
  const RunTotals run = RunTotals::OfCurrentRun();
  if (!run.fruit)
    LogWarning("No Equipped Fruit, using fallback value of {:.0f}", fallbackFruitValue);
  return Price(ValueOf(run.fruit), run.distance, run.trickPoints, deathStatusOverride);
}

double FruitValueCalculator::GetValueOfCurrentFruitDistance() {
  const RunTotals run = RunTotals::OfCurrentRun();
  return ValueOf(run.fruit) * (run.distance * valuePerMeter);
}

double FruitValueCalculator::GetValueOfCurrentFruitTrickPoints() {
  const RunTotals run = RunTotals::OfCurrentRun();
  return ValueOf(run.fruit) * (run.trickPoints * trickPointToCurrencyConstant);
}

// A live fruit worth 100 that rolled 1000 m with 500 trick points gives 100 + 100 + 5 = 205. A
// dead one uses the lower rate per meter and gets nothing for tricks.
double FruitValueCalculator::Price(double fruitValue, float meters, float trickPoints, bool dead) {
  if (dead) return fruitValue * deadValuePerMeter + fruitValue * (meters * deadValuePerMeter);
  return fruitValue + fruitValue * (meters * valuePerMeter) +
         fruitValue * (trickPoints * trickPointToCurrencyConstant);
}

}  // namespace tg
