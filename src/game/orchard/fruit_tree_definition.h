// The authored data of one tree kind: its price, look, fruit and three upgrade tracks.
#pragma once

#include "game/studio/random_drop_table.h"

namespace tg {

// Holds the data of a tree kind and hands it out through getters, some plain and some computed
// from a base and a level. Trees keep only a pointer to their definition, so the level is passed
// in as an argument and not stored here. Prices and effects are authored apart for each track, so
// one can be tuned without moving the others.
class FruitDefinition;
class Sprite;
class Template;

class FruitTreeDefinition : public Asset {
 public:
  // Each track runs from level 0 to 3, so it has three paid steps. FruitTree uses this to end the
  // prices and to clamp loaded levels; the getters here don't check it.
  static constexpr int UPGRADELIMIT = 3;
  // The health at level 0, shared by all tree kinds, so it is not an authored field.
  static constexpr float fruitHealthUpgradeEffectBase = 1;

  FruitTreeDefinition();
  void Describe(Fields& fields) override;

  std::string GetLocalizationKey() const { return "TreeNames/" + nameLocalizationKey; }
  std::string GetName() const;  // Translated; the asset's own name is Name().
  double GetPurchaseCost() const { return purchaseCost; }
  double GetBaseValue() const { return baseValue; }
  const Sprite* GetSprite() const { return sprite; }
  const Template* GetTreeTemplate() const { return treeTemplate; }
  Color GetTreeFruitFillColor() const { return treeFruitFillColor; }
  Color GetTreeFruitBackgroundColor() const { return treeFruitBackgroundColor; }
  Color GetTreeLeafColor() const { return treeLeafColor; }
  Color GetTreeSecondaryLeafColor() const { return treeSecondaryLeafColor; }

  int GetFruitCapacity(int currentUpgradeLevel) const;
  float GetFruitHealth(int currentUpgradeLevel) const;
  uint64_t GetFruitGrowTime(int currentUpgradeLevel) const;  // Seconds.
  // Of the step up from that level, before the tree rounds it.
  double GetFruitHealthUpgradeCost(int currentUpgradeLevel) const;
  double GetFruitGrowTimeUpgradeCost(int currentUpgradeLevel) const;
  double GetFruitCapacityUpgradeCost(int currentUpgradeLevel) const;

  // May be null; the tree then draws from the pool from the start.
  const FruitDefinition* GetPredeterminedFirstFruit() const { return predeterminedFirstFruit; }
  const FruitDefinition* GetRandomFruitDefinition() const;
  std::vector<const FruitDefinition*> GetFruitPool() const;

 private:
  std::string nameLocalizationKey = "TN_";
  double purchaseCost = 100;
  const Sprite* sprite = nullptr;
  RandomDropTable fruitPool;
  float fruitHealthUpgradeEffectMultiplier = 0;
  double fruitHealthUpgradeCostBase = 0;
  float fruitHealthUpgradeCostMultiplier = 0;
  double fruitGrowTimeUpgradeEffectBase = 0;  // Whole seconds.
  // The fraction taken off per level: 0.25 leaves three quarters of the time before it.
  float fruitGrowTimeUpgradeEffectMultiplier = 0;
  double fruitGrowTimeUpgradeCostBase = 0;
  float fruitGrowTimeUpgradeCostMultiplier = 0;
  // Grows by one per level, so this track has no effect multiplier.
  int fruitCapacityUpgradeEffectBase = 0;
  double fruitCapacityUpgradeCostBase = 0;
  float fruitCapacityUpgradeCostMultiplier = 0;
  double baseValue = 10;
  const Template* treeTemplate = nullptr;
  Color treeFruitFillColor = kWhite;
  Color treeFruitBackgroundColor = kWhite;
  Color treeLeafColor = kWhite;
  Color treeSecondaryLeafColor = kWhite;
  const FruitDefinition* predeterminedFirstFruit = nullptr;
};

}  // namespace tg
