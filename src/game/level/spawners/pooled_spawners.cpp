/*
 * Takes objects from pools and moves them to where a spawner wants them: coins along a path, a
 * pick-up or a speed boost at the spawner itself. Each spawner asks for its pool on its first
 * spawn and keeps it. Nothing here gives an object back.
 */
#include "game/level/spawners/pooled_spawners.h"

#include "engine/physics/physics.h"
#include "game/core/object_pool.h"
#include "game/run/feedback/pick_up_animator.h"

namespace tg {
namespace {

constexpr float kGroundSearchMargin = 0.5f;

}  // namespace

void CoinSpawnConfig::Describe(Fields& fields) {
  FIELD(spawnDensity);
  REQUIRED_FIELD(coinTemplate);
  FIELD(poolSize);
}

void CoinSpawner::Describe(Fields& fields) {
  WaypointPath::Describe(fields);
  REQUIRED_FIELD(spawnConfig);
}

void CoinSpawner::SpawnObject() {
  if (!coinPool)
    coinPool = ObjectPool::GetObjectPool(spawnConfig->coinTemplate, spawnConfig->poolSize);
  spawned = true;
  // Cut to a whole number: 9 m at 0.5 coins a metre gives 4. A path too short for one coin gives
  // 0, and then the division by count below is not reached.
  const int count = static_cast<int>(GetPathLength() * spawnConfig->spawnDensity);
  for (int i = 0; i < count; ++i) {
    // The share stays below 1, so the path's end gets no coin. Four coins stand at 0, 0.25, 0.5
    // and 0.75 of the length.
    const Vector3 point = GetPointAtPathPercentage(static_cast<float>(i) / count);
    SceneObject* coin = coinPool->GetObject();
    coin->SetPosition(point);
    if (auto* animator = coin->GetComponent<PickUpAnimator>()) animator->SetNewPosition(point);
  }
}

void PickUpSpawnConfig::Describe(Fields& fields) {
  REQUIRED_FIELD(pickUpTemplate);
  FIELD(poolSize);
  FIELD(defaultHeightFromGround);
}

void PickUpSpawner::Describe(Fields& fields) { REQUIRED_FIELD(pickUpConfig); }

void PickUpSpawner::SpawnObject() {
  if (!pickUpPool) {
    pickUpPool =
        ObjectPool::GetObjectPool(pickUpConfig->GetPickUpTemplate(), pickUpConfig->GetPoolSize());
  }
  pickUpPool->GetObject()->SetPosition(Object()->Position());
}

void PickUpSpawner::SetHeightBasedOnGround() {
  const float height = pickUpConfig->GetDefaultHeightFromGround();
  // At a height of 1 the ray reaches 1.5 m down. Ground 1.3 m below lowers the spawner by 0.3 m;
  // if there is none within reach, it stays where it is.
  if (const auto hit = Physics::Raycast(Object()->Position(), -kUp, height + kGroundSearchMargin)) {
    Object()->SetPosition(hit->point + kUp * height);
  }
}

void SpeedBoostSpawnConfig::Describe(Fields& fields) {
  REQUIRED_FIELD(speedBoostTemplate);
  FIELD(poolSize);
  FIELD(size);
}

void SpeedBoostSpawner::Describe(Fields& fields) { REQUIRED_FIELD(spawnConfig); }

void SpeedBoostSpawner::SpawnObject() {
  // A boost that still stands here is enough. If the pool has since moved it to another spawner,
  // the positions differ and a new one is taken.
  if (spawnedObject && IsZero(spawnedObject->Position() - Object()->Position())) return;
  if (!boostPool) {
    boostPool =
        ObjectPool::GetObjectPool(spawnConfig->GetSpeedBoostTemplate(), spawnConfig->GetPoolSize());
  }
  spawnedObject = boostPool->GetObject();
  spawnedObject->SetPosition(Object()->Position());
  spawnedObject->SetRotation(Object()->Rotation());
}

REGISTER_ASSET(CoinSpawnConfig);
REGISTER_ASSET(PickUpSpawnConfig);
REGISTER_ASSET(SpeedBoostSpawnConfig);
REGISTER_COMPONENT(CoinSpawner);
REGISTER_COMPONENT(PickUpSpawner);
REGISTER_COMPONENT(SpeedBoostSpawner);

}  // namespace tg
