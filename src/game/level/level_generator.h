// Lays the endless path: a window of pieces around the player that moves on as the fruit rolls.
#pragma once

#include "engine/scene/singleton.h"
#include "game/level/path_piece.h"

namespace tg {

class LevelGenerator : public Component, public Singleton<LevelGenerator> {
 public:
  static constexpr float LIGHTING_BLEND_TRANSITION_TIME = 1;  // Seconds.

  static bool IsLevelLoaded() { return instance && instance->started; }
  // The biome from which new pieces are taken, which is a few pieces ahead of the player's.
  static const BiomeDefinition* GetCurrentBiome() {
    return instance ? instance->currentBiome : nullptr;
  }
  static void RestrictMarketSpawning();
  static void LiftMarketSpawningRestriction();
  static bool CanSpawnMarkets() { return !instance || instance->canSpawnMarkets; }
  static bool IsCurrentlyInMarket() { return instance && instance->isCurrentlyInMarketPiece; }

  // From the oldest, behind the player, to the newest.
  const std::vector<PathPiece>& GetPath() const { return activePathPieces; }
  // Blends the light, fog and sky towards the biome's, over seconds of game time.
  void ApplyBiomeRenderSettings(const BiomeDefinition& biome, float transistionTime);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void ChooseBiomes();
  void StartGeneration();
  void ExtendPath(bool endOfBiome);
  bool HasPlayerLeftItsPiece() const;
  void MoveWindowOn();
  void UpdatePopulation();
  void PlayerDied();

  bool useTutorialBiome = false;
  int activePathLength = 5;
  float distanceToChangeBiome = 500;  // Metres of run distance.
  const BiomeDefinition* startingBiome = nullptr;
  const BiomeDefinition* followingBiome = nullptr;
  const BiomeDefinition* currentBiome = nullptr;

  std::vector<PathPiece> activePathPieces;
  int numberOfPiecesCreated = 0;
  int populationUpdateIndex = 0;
  bool canSpawnMarkets = true;
  bool started = false;
  bool isCurrentlyInMarketPiece = false;
  RoutineHandle lightingBlend;
};

}  // namespace tg
