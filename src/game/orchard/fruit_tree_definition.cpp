/*
 * Turns the authored numbers of a tree kind into capacity, health, grow time and upgrade prices
 * for a given level. It holds no state of any one tree: FruitTree passes in its own levels and
 * rounds the prices. Fruit is drawn from a drop table limited to fruit definitions, which the
 * casts below rely on.
 */
#include "game/orchard/fruit_tree_definition.h"

#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/text/sprite.h"
#include "game/profile/fruit/fruit_definition.h"

namespace tg {
namespace {

// The exponent is one above the level, so even the first step is multiplied: base 100 and
// multiplier 2 give 200 at level 0 and 400 at level 1.
double UpgradeCost(double costBase, float costMultiplier, int level) {
  return costBase * std::pow(costMultiplier, static_cast<float>(level + 1));
}

}  // namespace

REGISTER_ASSET(FruitTreeDefinition);

FruitTreeDefinition::FruitTreeDefinition()
    : fruitPool(RandomDropTableTypeRestrictionAttribute{AssetFilter::Of<FruitDefinition>()}) {}

void FruitTreeDefinition::Describe(Fields& fields) {
  FIELD(nameLocalizationKey);
  FIELD(purchaseCost);
  FIELD(sprite);
  REQUIRED_FIELD(fruitPool);
  FIELD(fruitHealthUpgradeEffectMultiplier);
  FIELD(fruitHealthUpgradeCostBase);
  FIELD(fruitHealthUpgradeCostMultiplier);
  REQUIRED_FIELD(fruitGrowTimeUpgradeEffectBase);
  FIELD(fruitGrowTimeUpgradeEffectMultiplier);
  FIELD(fruitGrowTimeUpgradeCostBase);
  FIELD(fruitGrowTimeUpgradeCostMultiplier);
  REQUIRED_FIELD(fruitCapacityUpgradeEffectBase);
  FIELD(fruitCapacityUpgradeCostBase);
  FIELD(fruitCapacityUpgradeCostMultiplier);
  FIELD(baseValue);
  FIELD(treeTemplate);
  FIELD(treeFruitFillColor);
  FIELD(treeFruitBackgroundColor);
  FIELD(treeLeafColor);
  FIELD(treeSecondaryLeafColor);
  FIELD(predeterminedFirstFruit);
}

std::string FruitTreeDefinition::GetName() const {
  return Localization::GetTranslation(GetLocalizationKey());
}

int FruitTreeDefinition::GetFruitCapacity(int currentUpgradeLevel) const {
  // One more fruit per level: base 3 at level 2 holds 5. A negative level counts as 0.
  return fruitCapacityUpgradeEffectBase + std::max(0, currentUpgradeLevel);
}

float FruitTreeDefinition::GetFruitHealth(int currentUpgradeLevel) const {
  // Linear: with 0.25 per level, level 2 gives 1.5.
  return fruitHealthUpgradeEffectBase +
         fruitHealthUpgradeEffectMultiplier * static_cast<float>(currentUpgradeLevel);
}

uint64_t FruitTreeDefinition::GetFruitGrowTime(int currentUpgradeLevel) const {
  float seconds = static_cast<float>(fruitGrowTimeUpgradeEffectBase);
  // Each level cuts what the last one left, so the gain shrinks: 100 seconds at 0.5 go to 50, 25
  // and 12.5, and the cast drops the fraction to give 12.
  for (int level = 0; level < currentUpgradeLevel; ++level)
    seconds *= 1 - fruitGrowTimeUpgradeEffectMultiplier;
  return static_cast<uint64_t>(seconds);
}

double FruitTreeDefinition::GetFruitHealthUpgradeCost(int currentUpgradeLevel) const {
  return UpgradeCost(fruitHealthUpgradeCostBase, fruitHealthUpgradeCostMultiplier,
                     currentUpgradeLevel);
}

double FruitTreeDefinition::GetFruitGrowTimeUpgradeCost(int currentUpgradeLevel) const {
  return UpgradeCost(fruitGrowTimeUpgradeCostBase, fruitGrowTimeUpgradeCostMultiplier,
                     currentUpgradeLevel);
}

double FruitTreeDefinition::GetFruitCapacityUpgradeCost(int currentUpgradeLevel) const {
  return UpgradeCost(fruitCapacityUpgradeCostBase, fruitCapacityUpgradeCostMultiplier,
                     currentUpgradeLevel);
}

const FruitDefinition* FruitTreeDefinition::GetRandomFruitDefinition() const {
  // A static cast checks nothing at run time, so the restriction set in the constructor must stay
  // in step with this type, here and in GetFruitPool.
  return static_cast<const FruitDefinition*>(fruitPool.GetRandomDrop());
}

std::vector<const FruitDefinition*> FruitTreeDefinition::GetFruitPool() const {
  std::vector<const FruitDefinition*> kinds;
  for (const Asset* kind : fruitPool.GetDropObjects())
    kinds.push_back(static_cast<const FruitDefinition*>(kind));
  return kinds;
}

}  // namespace tg
