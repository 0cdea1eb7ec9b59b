// The authored mountain: what its tree slots cost, and the tiers of its tree store.
#pragma once

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace tg {

// Chains the authored store data: a mountain points at a tier list, the list at its tiers, and a
// tier at the trees it sells. The player's tier number is an index into that list, so the order of
// the tiers matters. Slot prices sit in the mountain itself.
class FruitTreeDefinition;

class TreeStoreTierDefinition : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::vector<const FruitTreeDefinition*> GetTrees() const { return trees; }
  int GetUnlockPrice() const { return scrapUnlockPrice; }
  Color GetForegroundColor() const { return foreground; }
  Color GetBackgroundColor() const { return background; }
  Color GetFontColor() const { return fontColor; }
  Vector2 GetHeaderPatternOffset() const { return headerPatternOffset; }

 private:
  int scrapUnlockPrice = 0;
  Color foreground = kWhite;
  Color background = kWhite;
  Color fontColor = kWhite;
  Vector2 headerPatternOffset{0};
  // Ordered from worst to best: the store badge takes the last as the tier's best tree.
  std::vector<const FruitTreeDefinition*> trees;
};

class TreeStoreTierListDefinition : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::vector<const TreeStoreTierDefinition*> GetListOfTreeStoreTiers() const {
    return treeStoreTierList;
  }

 private:
  std::vector<const TreeStoreTierDefinition*> treeStoreTierList;
};

class MountainDefinition : public Asset {
 public:
  void Describe(Fields& fields) override;

  int GetTreeSlotCapacity() const { return static_cast<int>(treeSlotCapacityAndPrice.size()); }
  // In premium currency.
  int GetTreeSlotPriceAtIndex(int index) const { return treeSlotCapacityAndPrice.at(index); }
  // Never null.
  const TreeStoreTierListDefinition* GetTreeStoreTierList() const {
    return treeStoreTierList ? treeStoreTierList : &emptyTierList;
  }

 private:
  const TreeStoreTierListDefinition* treeStoreTierList = nullptr;
  // One price per slot, so the length is the capacity: {0, 20, 50} means three slots, and at()
  // throws for index 3.
  std::vector<int> treeSlotCapacityAndPrice;
  // A member, so that the fallback pointer lives as long as the mountain.
  TreeStoreTierListDefinition emptyTierList;
};

}  // namespace tg
