#include "game/progression/cannon/persistant_distance_profile.h"

#include "game/core/asset_loader.h"
#include "game/level/biome_definition.h"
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

const BiomeDefinition* PersistantDistanceProfile::GetCurrentBiome() const {
  return AssetLoader::LoadWorldBiomeLineUp()->GetStartingBiome(GetCurrentStartingDistance());
}

const BiomeDefinition* PersistantDistanceProfile::GetUpcomingBiome() const {
  return AssetLoader::LoadWorldBiomeLineUp()->GetUpcomingBiome(GetCurrentStartingDistance());
}

float PersistantDistanceProfile::GetDistanceToNextBiome() const {
  return AssetLoader::LoadWorldBiomeLineUp()->GetDistanceToNextBiome(GetCurrentStartingDistance());
}

const BiomeDefinition* PersistantDistanceProfile::GetTutorialBiome() const {
  return AssetLoader::LoadWorldBiomeLineUp()->GetTutorialBiome();
}

const BiomeDefinition* PersistantDistanceProfile::GetZuzoRozovuBuildUpBiome() const {
  return AssetLoader::LoadWorldBiomeLineUp()->GetZuzoRozovuBuildUpBiome();
}

const BiomeDefinition* PersistantDistanceProfile::GetZuzoRozovuTruckBiome() const {
  return AssetLoader::LoadWorldBiomeLineUp()->GetZuzoRozovuTruckBiome();
}

SaveChunk PersistantDistanceProfile::GetSavableChunk() const {
  SaveChunk chunk;
  chunk.UpdateData("currentCannonLevel", currentCannonLevel);
  return chunk;
}

void PersistantDistanceProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("currentCannonLevel", currentCannonLevel);
}

}  // namespace tg
