/*
 * Puts the mount that the player has equipped, of the config's class, on the ground near the
 * spawner. Activation only sets a flag, which the next SpawnObject reads before it builds the
 * mount. When the mount reports that it was mounted, it is let go from the spawner's object.
 */
#include "game/level/spawners/mount_spawner.h"

#include "engine/physics/physics.h"
#include "game/core/physics_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/progression/garage/mount_unlock_profile.h"
#include "game/run/mounts/mount_base.h"
#include "game/services/achievement_handler.h"

namespace tg {
namespace {

constexpr float kGroundSearch = 5;  // Metres above and below the spawner.

}  // namespace

void MountSpawnConfig::Describe(Fields& fields) {
  FIELD(spawnOffset);
  FIELD(mountClassification);
}

void MountSpawner::Describe(Fields& fields) { REQUIRED_FIELD(spawnConfig); }

const MountInfo& MountSpawner::EquippedMount() const {
  return PlayerProfileHandler::GetMountUnlockProfile().GetEquippedMount(GetMountClassification());
}

// Reads the mount's models and sounds behind the loading screen, not in the middle of the run.
void MountSpawner::OnStart() {
  if (const Template* mount = EquippedMount().mountTemplate) mount->Prototype();
}

void MountSpawner::DeactivateSpawner() {
  spawnerActive = false;
  DestroyMount();
}

void MountSpawner::DestroyMount() {
  if (spawnedMount) spawnedMount->Destroy();
  spawnedMount = nullptr;
}

void MountSpawner::SpawnObject() {
  // This comes before the checks, so the old mount goes even if the spawner is inactive or the
  // equipped mount has no template.
  DestroyMount();
  if (!spawnerActive) return;
  const MountInfo& info = EquippedMount();
  if (!info.mountTemplate) return;
  spawnedMount =
      Instantiate(info.mountTemplate, FindSpawnPosition(), Object()->Rotation(), Object());
  // Kept so that Mounted judges the mount that was built and not the one equipped by then.
  mountName = info.nameLocalizationKey;
  if (auto* mount = ComponentOf<MountBase>(spawnedMount))
    mount->OnMounted.Add(this, &MountSpawner::Mounted);
}

Vector3 MountSpawner::FindSpawnPosition() const {
  // The ray starts 5 m above the spawner and runs 10 m down, so it also finds ground that the
  // spawner is sunk into. If it meets none, the mount gets the spawner's own position, without the
  // offset.
  const auto hit = Physics::Raycast(Object()->Position() + kUp * kGroundSearch, -kUp,
                                    2 * kGroundSearch, PhysicsUtilities::GetGroundCheckMask());
  return hit ? hit->point + spawnConfig->GetSpawnOffset() : Object()->Position();
}

void MountSpawner::Mounted() {
  if (spawnedMount) spawnedMount->SetParent(nullptr);
  if (mountName == "MN_UFO") AchievementHandler::UnlockAchievement(AchievementTypes::FlyInUFO);
}

REGISTER_ASSET(MountSpawnConfig);
REGISTER_COMPONENT(MountSpawner);

}  // namespace tg
