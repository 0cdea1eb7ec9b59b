// A tree's three upgrade tracks behind one set of operations.
#pragma once

#include <array>

#include "game/orchard/fruit_tree.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/ui/widgets/currency.h"

namespace tg {

// Holds pointers to member functions instead of a tree, so one constant entry serves any tree:
// each call names the tree it applies to.
struct UpgradeTrack {
  int (FruitTree::*level)() const;
  double (FruitTree::*cost)() const;
  void (FruitTree::*upgrade)();

  int Level(const FruitTree& tree) const { return (tree.*level)(); }
  double Cost(const FruitTree& tree) const { return (tree.*cost)(); }
  bool IsMaxed(const FruitTree& tree) const {
    return Level(tree) >= FruitTreeDefinition::UPGRADELIMIT;
  }
  // The level is tested first, so the cost of a maxed track is neither asked for nor compared with
  // the player's money.
  bool CanBuy(const FruitTree& tree) const {
    return !IsMaxed(tree) && CanAfford(Currency::Money, Cost(tree));
  }
};

// These are indexes into kUpgradeTracks, counted from 0, so both lists must keep the same order:
// kCapacityTrack is 2, the third entry.
enum UpgradeTrackIndex { kFruitHealthTrack, kGrowTimeTrack, kCapacityTrack };

inline constexpr std::array<UpgradeTrack, 3> kUpgradeTracks = {{
    {&FruitTree::GetFruitHealthUpgradeLevel, &FruitTree::GetFruitHealthUpgradeCost,
     &FruitTree::UpgradeFruitHealth},
    {&FruitTree::GetFruitGrowTimeUpgradeLevel, &FruitTree::GetFruitGrowTimeUpgradeCost,
     &FruitTree::UpgradeFruitGrowTime},
    {&FruitTree::GetFruitCapacityUpgradeLevel, &FruitTree::GetFruitCapacityUpgradeCost,
     &FruitTree::UpgradeFruitCapacity},
}};

}  // namespace tg
