/*
 * Holds the cannon level and turns it into a price, a starting distance and the biomes that go
 * with that distance. The level alone is saved; the rest is worked out on demand from two configs.
 * Those are fetched on first use, and lookups reach them through Levels and Biomes instead of the
 * raw pointers.
 */
#include "game/progression/cannon/persistant_distance_profile.h"

#include "game/core/asset_loader.h"
#include "game/level/biome_definition.h"
#include "game/progression/cannon/cannon_upgrade_config.h"

namespace tg {

// The level rises before the event, so listeners that read it see the new one. There is no limit
// check here; the caller tests IsMaxLevel first.
void PersistantDistanceProfile::LevelUpCannon() {
  ++currentCannonLevel;
  OnCannonUpgraded.Raise();
}

int PersistantDistanceProfile::GetCurrentUpgradeCost() const {
  return Levels().GetUpgradeCost(currentCannonLevel);
}

// A saved level above the table still counts as the maximum: with five levels, 7 passes, and its
// distance is that of level 5.
bool PersistantDistanceProfile::IsMaxLevel() const {
  return currentCannonLevel >= Levels().GetMaxLevel();
}

float PersistantDistanceProfile::GetCurrentStartingDistance() const {
  return Levels().GetStartingDistance(currentCannonLevel);
}

// At the maximum level this is the current distance.
float PersistantDistanceProfile::GetNextLevelStartingDistance() const {
  return Levels().GetStartingDistance(currentCannonLevel + (IsMaxLevel() ? 0 : 1));
}

const BiomeDefinition* PersistantDistanceProfile::GetCurrentBiome() const {
  return Biomes().GetStartingBiome(GetCurrentStartingDistance());
}

const BiomeDefinition* PersistantDistanceProfile::GetUpcomingBiome() const {
  return Biomes().GetUpcomingBiome(GetCurrentStartingDistance());
}

float PersistantDistanceProfile::GetDistanceToNextBiome() const {
  return Biomes().GetDistanceToNextBiome(GetCurrentStartingDistance());
}

const BiomeDefinition* PersistantDistanceProfile::GetTutorialBiome() const {
  return Biomes().GetTutorialBiome();
}

const BiomeDefinition* PersistantDistanceProfile::GetZuzoRozovuBuildUpBiome() const {
  return Biomes().GetZuzoRozovuBuildUpBiome();
}

const BiomeDefinition* PersistantDistanceProfile::GetZuzoRozovuTruckBiome() const {
  return Biomes().GetZuzoRozovuTruckBiome();
}

SaveChunk PersistantDistanceProfile::GetSavableChunk() const {
  SaveChunk chunk;
  chunk.UpdateData("currentCannonLevel", currentCannonLevel);
  return chunk;
}

// The key must match the one in GetSavableChunk.
void PersistantDistanceProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("currentCannonLevel", currentCannonLevel);
}

// Can be const because it fills nothing but the mutable config pointers.
void PersistantDistanceProfile::CheckForConfigsLoaded() const {
  if (!upgradeConfig) upgradeConfig = AssetLoader::LoadCannonUpgradeConfig();
  if (!biomeLineUp) biomeLineUp = AssetLoader::LoadWorldBiomeLineUp();
}

const CannonUpgradeConfig& PersistantDistanceProfile::Levels() const {
  CheckForConfigsLoaded();
  return *upgradeConfig;
}

const WorldBiomeLineUp& PersistantDistanceProfile::Biomes() const {
  CheckForConfigsLoaded();
  return *biomeLineUp;
}

}  // namespace tg
