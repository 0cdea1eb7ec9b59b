// The saved cannon level, and where on the mountain it makes a run begin.
#pragma once

#include "engine/base/event.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

class BiomeDefinition;
class CannonUpgradeConfig;
class WorldBiomeLineUp;

class PersistantDistanceProfile {
 public:
  static inline Event<> OnCannonUpgraded;

  int GetCurrentCannonLevel() const { return currentCannonLevel; }
  // The caller takes the price and saves.
  void LevelUpCannon();
  int GetCurrentUpgradeCost() const;
  bool IsMaxLevel() const;
  float GetCurrentStartingDistance() const;
  float GetNextLevelStartingDistance() const;

  // At the current starting distance.
  const BiomeDefinition* GetCurrentBiome() const;
  const BiomeDefinition* GetUpcomingBiome() const;
  float GetDistanceToNextBiome() const;

  const BiomeDefinition* GetTutorialBiome() const;
  const BiomeDefinition* GetZuzoRozovuBuildUpBiome() const;
  const BiomeDefinition* GetZuzoRozovuTruckBiome() const;

  SaveChunk GetSavableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  void CheckForConfigsLoaded() const;
  const CannonUpgradeConfig& Levels() const;
  const WorldBiomeLineUp& Biomes() const;

  int currentCannonLevel = 1;
  mutable const CannonUpgradeConfig* upgradeConfig = nullptr;
  mutable const WorldBiomeLineUp* biomeLineUp = nullptr;
};

}  // namespace tg
