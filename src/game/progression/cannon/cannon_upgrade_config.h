// The authored cannon levels: what each costs and how far down the mountain it starts a run.
#pragma once

#include "engine/assets/asset.h"

namespace tg {

class CannonUpgradeConfig : public Asset {
 public:
  struct CannonUpgradeLevel {
    void Describe(Fields& fields);

    int cost = 0;                // Scrap, to go from this level to the next.
    float startingDistance = 0;  // Metres.
  };

  void Describe(Fields& fields) override;
  void OnLoaded(Fields& fields) override;

  int GetMaxLevel() const { return static_cast<int>(upgradeLevels.size()); }
  // Levels count from 1; one outside the table reads its nearest end.
  float GetStartingDistance(int level) const { return LevelAt(level).startingDistance; }
  int GetUpgradeCost(int level) const { return LevelAt(level).cost; }

 private:
  const CannonUpgradeLevel& LevelAt(int level) const;

  std::vector<CannonUpgradeLevel> upgradeLevels;
};

}  // namespace tg
