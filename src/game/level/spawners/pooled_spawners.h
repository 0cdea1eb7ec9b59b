// The spawners that take coins, single pick-ups and speed boosts from the ring pools.
#pragma once

#include "game/level/level_chunk.h"
#include "game/level/spawners/waypoint_path.h"

namespace tg {

class ObjectPool;

class CoinSpawnConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  float spawnDensity = 1;  // Coins for each metre of path.
  const Template* coinTemplate = nullptr;
  // Handed over when a spawner first asks for its pool, so a later change does not reach that
  // spawner.
  int poolSize = 50;
};

class CoinSpawner : public WaypointPath, public IGameplayObjectSpawner {
 public:
  void SpawnObject() override;
  // True from the first SpawnObject on, even if the path was too short for a coin.
  bool HasSpawned() const { return spawned; }
  void Describe(Fields& fields) override;

 private:
  const CoinSpawnConfig* spawnConfig = nullptr;
  Ref<ObjectPool> coinPool;
  bool spawned = false;
};

class PickUpSpawnConfig : public Asset {
 public:
  const Template* GetPickUpTemplate() const { return pickUpTemplate; }
  int GetPoolSize() const { return poolSize; }
  float GetDefaultHeightFromGround() const { return defaultHeightFromGround; }
  void Describe(Fields& fields) override;

 private:
  const Template* pickUpTemplate = nullptr;
  int poolSize = 5;
  // Also sets how far down SetHeightBasedOnGround looks for the ground: this and half a metre
  // more.
  float defaultHeightFromGround = 1;
};

class PickUpSpawner : public Component, public IGameplayObjectSpawner {
 public:
  void SpawnObject() override;
  // Moves the spawner and not a pick-up that is already out, so it has to run before SpawnObject
  // to have an effect on it.
  void SetHeightBasedOnGround();
  void Describe(Fields& fields) override;

 private:
  const PickUpSpawnConfig* pickUpConfig = nullptr;
  Ref<ObjectPool> pickUpPool;
};

class SpeedBoostSpawnConfig : public Asset {
 public:
  const Template* GetSpeedBoostTemplate() const { return speedBoostTemplate; }
  int GetPoolSize() const { return poolSize; }
  const Vector3& GetSize() const { return size; }
  void Describe(Fields& fields) override;

 private:
  const Template* speedBoostTemplate = nullptr;
  int poolSize = 5;
  Vector3 size{1};
};

class SpeedBoostSpawner : public Component, public IGameplayObjectSpawner {
 public:
  void SpawnObject() override;
  void Describe(Fields& fields) override;
  // Puts the first boost out without waiting for a call from outside. If one comes as well,
  // SpawnObject finds the boost in place and does nothing.
  void OnStart() override { SpawnObject(); }

 private:
  const SpeedBoostSpawnConfig* spawnConfig = nullptr;
  Ref<ObjectPool> boostPool;
  // The boost last taken, which may since stand somewhere else.
  Ref<SceneObject> spawnedObject;
};

}  // namespace tg
