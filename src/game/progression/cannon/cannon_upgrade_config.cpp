/*
 * Describes the table of cannon levels, reports an error if it is empty once loaded, and looks up
 * entries by level number.
 */
#include "game/progression/cannon/cannon_upgrade_config.h"

#include "engine/assets/fields.h"

namespace tg {

REGISTER_ASSET(CannonUpgradeConfig);

void CannonUpgradeConfig::CannonUpgradeLevel::Describe(Fields& fields) {
  FIELD(cost);
  REQUIRED_FIELD(startingDistance);
}

void CannonUpgradeConfig::Describe(Fields& fields) { FIELD(upgradeLevels); }

void CannonUpgradeConfig::OnLoaded(Fields& fields) {
  if (upgradeLevels.empty()) fields.Error("needs at least one level");
}

// With five levels, level 1 reads index 0, and level 7 is clamped to 5 and reads index 4.
const CannonUpgradeConfig::CannonUpgradeLevel& CannonUpgradeConfig::LevelAt(int level) const {
  return upgradeLevels[std::clamp(level, 1, GetMaxLevel()) - 1];
}

}  // namespace tg
