// One tree that the player owns. It grows fruit from its stored dates, and every change saves.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/event.h"
#include "game/profile/fruit/fruit.h"

namespace tg {

class FruitTree;
class FruitTreeDefinition;

// Shared, since a screen may still show a tree that has just left its slot.
using FruitTreePtr = std::shared_ptr<FruitTree>;

class FruitTree : public std::enable_shared_from_this<FruitTree> {
 public:
  using TreeUpgradeAction = Event<>;
  using InstaGrowAction = Event<FruitTreePtr /*instaGrownTree*/>;
  static inline TreeUpgradeAction OnTreeUpgraded;
  static inline InstaGrowAction OnAnyTreeInstaGrow;

  static FruitTreePtr CreateInstance(const FruitTreeDefinition* definition, std::string dateTime);

  const FruitTreeDefinition* GetDefinition() const { return m_Definition; }
  double GetValue() const;
  std::string GetTreeName() const;
  int GetNumberOfFruitOnTree() const { return numberOfFruitOnTheTree; }
  int GetFruitCapacityUpgradeLevel() const { return capacityLevel; }
  int GetFruitHealthUpgradeLevel() const { return fruitHealthLevel; }
  int GetFruitGrowTimeUpgradeLevel() const { return growTimeLevel; }
  int GetFruitCapacity() const;
  float GetFruitHealth() const;
  uint64_t GetFruitGrowTime() const;  // Seconds.
  bool IsTreeFull() const { return numberOfFruitOnTheTree >= GetFruitCapacity(); }

  // The price of the track's next level; 0 at its limit.
  double GetFruitHealthUpgradeCost() const;
  double GetFruitGrowTimeUpgradeCost() const;
  double GetFruitCapacityUpgradeCost() const;
  // Above 10, to the nearest ten; a half goes to the even one.
  static double GetCleanNumber(double value);
  static int GetCleanNumber(int value);
  // These take the price, but check neither the money nor the limit.
  void UpgradeFruitHealth();
  void UpgradeFruitGrowTime();
  void UpgradeFruitCapacity();

  // The fruit has no value yet, and stays on the tree until it is rolled or composted.
  Fruit GetRandomFruitFromTreePool();
  void AddFruitOnTree();
  void RemoveFruitFromTree();
  void CompostAFruitOnTree(const Fruit& fruit);
  // The caller takes the price.
  void InstaGrow();

  void CheckThenSpawnFruit();
  // Starts the timer if it never ran.
  uint64_t GetDifferenceBetweenLastSpawnDateTimeAndNow();
  void SetLastFruitSpawnTimeDate(std::string timeDate);

  std::optional<SaveChunk> GetSavableChunk();
  bool LoadFromChunk(const SaveChunk& saveChunk);

 private:
  void TakeFruit();
  void Upgrade(int& level, double cost);
  void LoadLevels(const SaveChunk& saveChunk);

  const FruitTreeDefinition* m_Definition = nullptr;
  std::string timeDateOfCreation;
  int numberOfFruitOnTheTree = 0;
  std::string lastFruitSpawnTimeDate;
  int fruitHealthLevel = 0;
  int growTimeLevel = 0;
  int capacityLevel = 0;
  bool predeterminedFruitPicked = false;
};

}  // namespace tg
