/*
 * Walks a grid over the zone, rolls the density at each step and sets pooled objects on the ground
 * that a ray finds. A zone on a chunk is driven from outside: PopulationStart takes the biome's
 * obstacle and resets the grid, each update does one step and PopulationComplete runs the steps
 * that are left. Any other zone fills itself in OnStart, with its own template or the config's
 * fallback.
 */
#include "game/level/spawners/spawn_zone.h"

#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "game/core/object_pool.h"
#include "game/level/biome_art_kit.h"
#include "game/level/biome_definition.h"

namespace tg {
namespace {

constexpr float kGroundReach = 5;

// At least 1, since the steps divide by it. A side of 7.5 m with a padding of 2 gives 3.
int CellsAcross(float size, float padding) { return std::max(1, static_cast<int>(size / padding)); }

Quaternion RandomTurn(const Vector3& limits) {
  Vector3 angles;
  for (int axis = 0; axis < 3; ++axis) angles[axis] = Random().Range(-limits[axis], limits[axis]);
  return Euler(angles);
}

}  // namespace

void SpawnZoneConfigData::Describe(Fields& fields) {
  REQUIRED_FIELD(fallbackObject);
  FIELD(spawnOffset);
  FIELD(poolSize);
  FIELD(objectPadding);
  FIELD(density);
  FIELD(groundCheckMask);
  FIELD(randomRotation);
  // CellsAcross divides by the padding.
  if (objectPadding <= 0) fields.Error("objectPadding must be above 0");
}

void SpawnZone::Describe(Fields& fields) {
  REQUIRED_FIELD(spawnConfig);
  FIELD(objectToSpawn);
}

void SpawnZone::OnCreated() {
  if (!objectToSpawn) objectToSpawn = spawnConfig->fallbackObject;
}

void SpawnZone::OnStart() {
  if (!isOnChunk) SpawnAllObjects();
}

void SpawnZone::OnRemoved() {
  for (SceneObject* object : objectsSpawned) {
    // The objects came from the pool, so they are switched off and not destroyed.
    if (object) object->SetActive(false);
  }
  objectsSpawned.clear();
}

void SpawnZone::PopulationStart(const BiomeDefinition* biome) {
  objectToSpawn = biome->GetArtKit()->GetObstacleTemplate();
  SpawnObjectsStart();
}

void SpawnZone::SpawnObjectsStart() {
  if (!pool) pool = ObjectPool::GetObjectPool(objectToSpawn, spawnConfig->poolSize);
  xUnits = CellsAcross(Object()->LocalScale().x, spawnConfig->objectPadding);
  yUnits = CellsAcross(Object()->LocalScale().z, spawnConfig->objectPadding);
  xIndex = yIndex = 0;
  isComplete = false;
  isStarted = true;
}

void SpawnZone::SpawnObjectsStep() {
  if (isComplete) return;
  const float jitter = Random().Value();
  if (Random().Value() <= spawnConfig->density) {
    const float across = Clamp01((jitter / xUnits + xIndex) / xUnits);
    const float along = Clamp01(static_cast<float>(yIndex) / yUnits);
    // The shares run from 0 to 1 but the unit square is centred on the object, hence the half: a
    // share of 0.25 becomes -0.25.
    PlaceOnGroundBelow(Object()->TransformPoint({across - 0.5f, 0, along - 0.5f}));
  }
  if (xIndex > xUnits) {
    isComplete = true;
  } else if (yIndex > yUnits) {
    ++xIndex;
    yIndex = 0;
  } else {
    ++yIndex;
  }
}

void SpawnZone::SpawnAllObjects() {
  // After PopulationStart the grid goes on from where it stands.
  if (!isStarted) SpawnObjectsStart();
  while (!isComplete) SpawnObjectsStep();
}

void SpawnZone::PlaceOnGroundBelow(const Vector3& point) {
  ++count;
  const auto hit = Physics::Raycast(point, -kUp, kGroundReach, spawnConfig->groundCheckMask);
  if (!hit) return;
  SceneObject* object = pool->GetObject();
  object->SetPosition(hit->point + spawnConfig->spawnOffset);
  object->SetRotation(Object()->Rotation() * RandomTurn(spawnConfig->randomRotation));
  // The pool can hand out an object that this zone already holds, and it should be listed once.
  const auto isSame = [object](const SceneObject* listed) { return listed == object; };
  if (std::ranges::none_of(objectsSpawned, isSame)) objectsSpawned.emplace_back(object);
}

REGISTER_ASSET(SpawnZoneConfigData);
REGISTER_COMPONENT(SpawnZone);

}  // namespace tg
