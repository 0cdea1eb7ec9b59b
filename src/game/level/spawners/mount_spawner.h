// Parks the player's equipped car or glider in a chunk.
#pragma once

#include "game/level/level_chunk.h"
#include "game/progression/garage/mount_types.h"

namespace tg {

struct MountInfo;

class MountSpawnConfig : public Asset {
 public:
  const Vector3& GetSpawnOffset() const { return spawnOffset; }
  MountTypes GetMountClassification() const { return mountClassification; }
  void Describe(Fields& fields) override;

 private:
  Vector3 spawnOffset{0};  // From the ground.
  MountTypes mountClassification = MountTypes::Car;
};

class MountSpawner : public Component, public IGameplayObjectSpawner {
 public:
  MountTypes GetMountClassification() const { return spawnConfig->GetMountClassification(); }
  // Only lets the next SpawnObject build a mount; it builds none itself.
  void ActivateSpawner() { spawnerActive = true; }
  // Takes the mount away at once, and keeps SpawnObject from building another until the next
  // activation.
  void DeactivateSpawner();
  void SpawnObject() override;
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  const MountInfo& EquippedMount() const;
  Vector3 FindSpawnPosition() const;
  void DestroyMount();
  void Mounted();

  const MountSpawnConfig* spawnConfig = nullptr;
  Ref<SceneObject> spawnedMount;
  // False at first, so SpawnObject leaves the place empty until ActivateSpawner has been called.
  bool spawnerActive = false;
  // The name key of the mount last built, which decides whether mounting it earns the achievement.
  std::string mountName;
};

}  // namespace tg
