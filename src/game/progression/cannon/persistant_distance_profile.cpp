#include "game/progression/cannon/persistant_distance_profile.h"

#include "game/core/asset_loader.h"
#include "game/progression/cannon/cannon_upgrade_config.h"

namespace tg {
namespace {

const CannonUpgradeConfig& Levels() { return *AssetLoader::LoadCannonUpgradeConfig(); }

}  // namespace

void PersistantDistanceProfile::LevelUpCannon() {
  ++currentCannonLevel;
  OnCannonUpgraded.Raise();
}

int PersistantDistanceProfile::GetCurrentUpgradeCost() const {
  return Levels().GetUpgradeCost(currentCannonLevel);
}

bool PersistantDistanceProfile::IsMaxLevel() const {
  return currentCannonLevel >= Levels().GetMaxLevel();
}

float PersistantDistanceProfile::GetCurrentStartingDistance() const {
  return Levels().GetStartingDistance(currentCannonLevel);
}

float PersistantDistanceProfile::GetNextLevelStartingDistance() const {
  return Levels().GetStartingDistance(currentCannonLevel + (IsMaxLevel() ? 0 : 1));
}

// PENDING: the six biome queries of the header, each one call on
// AssetLoader::LoadWorldBiomeLineUp()

SaveChunk PersistantDistanceProfile::GetSavableChunk() const {
  SaveChunk chunk;
  chunk.UpdateData("currentCannonLevel", currentCannonLevel);
  return chunk;
}

void PersistantDistanceProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("currentCannonLevel", currentCannonLevel);
}

}  // namespace tg
