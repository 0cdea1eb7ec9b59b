// Scatters the biome's obstacle over a rectangle, one grid cell at a time.
#pragma once

#include "game/level/level_chunk.h"

namespace tg {

class ObjectPool;

class SpawnZoneConfigData : public Asset {
 public:
  void Describe(Fields& fields) override;

  const Template* fallbackObject = nullptr;
  Vector3 spawnOffset{0};
  int poolSize = 600;
  float objectPadding = 1;  // Metres between cells.
  float density = 0.25f;    // The chance that a cell gets an object.
  LayerMask groundCheckMask;
  Vector3 randomRotation{0};  // Degrees either way.
};

// The rectangle is the object's unit square in x and z, so its scale is its size. It must lie no
// more than 5 m above the ground.
class SpawnZone : public Component, public IChunkPopulator {
 public:
  // Placements attempted by all zones.
  static inline int count = 0;

  void ConfirmPopulatorOnChunk() override { isOnChunk = true; }
  void PopulationStart(const BiomeDefinition* biome) override;
  void PopulationUpdate() override { SpawnObjectsStep(); }
  void PopulationComplete() override { SpawnAllObjects(); }

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnStart() override;
  void OnRemoved() override;

 private:
  void SpawnObjectsStart();
  void SpawnObjectsStep();
  void SpawnAllObjects();
  void PlaceOnGroundBelow(const Vector3& point);

  const SpawnZoneConfigData* spawnConfig = nullptr;
  const Template* objectToSpawn = nullptr;
  Ref<ObjectPool> pool;
  std::vector<Ref<SceneObject>> objectsSpawned;
  int xUnits = 1;
  int yUnits = 1;
  int xIndex = 0;
  int yIndex = 0;
  bool isStarted = false;
  bool isComplete = false;
  bool isOnChunk = false;
};

}  // namespace tg
