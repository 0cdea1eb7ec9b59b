/*
 * Keeps, for each kind of mount, the ids bought and the one equipped, and answers questions about
 * them against the mount dictionary. Queries and changes pick the car or glider half by type, and
 * whatever is not a car counts as a glider. The save methods copy the four fields to and from a
 * chunk.
 */
#include "game/progression/garage/mount_unlock_profile.h"

#include "engine/base/log.h"
#include "game/core/asset_loader.h"
#include "game/progression/garage/mount_dictionary.h"

namespace tg {

const std::vector<MountInfo>& MountUnlockProfile::GetAvailableMounts(MountTypes type) const {
  const MountDictionary* mountDictionary = AssetLoader::LoadMountDictionary();
  return type == MountTypes::Car ? mountDictionary->GetLandMounts()
                                 : mountDictionary->GetGlidingMounts();
}

const MountInfo& MountUnlockProfile::GetEquippedMount(MountTypes type) const {
  const std::vector<MountInfo>& mounts = GetAvailableMounts(type);
  const auto found = std::ranges::find(mounts, Equipped(type), &MountInfo::Id);
  if (found != mounts.end()) return *found;
  // Reached when the equipped id is not in the catalogue. The first mount then serves, while the
  // stored id stays as it was.
  LogError("No Equipped Mount Found");
  return mounts.front();
}

void MountUnlockProfile::EquipMount(int mountId, MountTypes type) {
  (type == MountTypes::Car ? equippedLandMount : equippedGlidingMount) = mountId;
}

// Does not look for the id first. IsMountLocked goes by the number of entries, so add each mount
// once.
void MountUnlockProfile::UnlockMount(int mountId, MountTypes type) {
  (type == MountTypes::Car ? purchasedLandMounts : purchasedGlidingMounts).push_back(mountId);
}

bool MountUnlockProfile::IsMountPurchased(int mountID, MountTypes type) const {
  return std::ranges::count(Purchased(type), mountID) > 0;
}

bool MountUnlockProfile::IsMountLocked(int mountID, MountTypes type) const {
  const std::span<const MountInfo> mounts = GetAvailableMounts(type);
  // As many mounts are open as are owned, plus one: with 1 owned of 5, the first 2 are open and
  // the third is locked. The min keeps the span in bounds once all are owned. An id not in the
  // catalogue counts as locked.
  const auto open = mounts.first(std::min(mounts.size(), Purchased(type).size() + 1));
  return std::ranges::count(open, mountID, &MountInfo::Id) == 0;
}

bool MountUnlockProfile::CanAffordAnyMount(MountTypes type, double scrap) const {
  return std::ranges::any_of(GetAvailableMounts(type), [&](const MountInfo& mount) {
    return !IsMountPurchased(mount.Id, type) && mount.cost <= scrap;
  });
}

SaveChunk MountUnlockProfile::GetSavableChunk() const {
  SaveChunk chunk;
  // The keys must match those in LoadFromChunk, or the values are not found again.
  chunk.UpdateData("unlockedLandMounts", purchasedLandMounts);
  chunk.UpdateData("unlockedGlidingMounts", purchasedGlidingMounts);
  chunk.UpdateData("equippedLandMount", equippedLandMount);
  chunk.UpdateData("equippedGlidingMount", equippedGlidingMount);
  return chunk;
}

void MountUnlockProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("unlockedLandMounts", purchasedLandMounts);
  chunk.GetData("unlockedGlidingMounts", purchasedGlidingMounts);
  chunk.GetData("equippedLandMount", equippedLandMount);
  chunk.GetData("equippedGlidingMount", equippedGlidingMount);
}

const std::vector<int>& MountUnlockProfile::Purchased(MountTypes type) const {
  return type == MountTypes::Car ? purchasedLandMounts : purchasedGlidingMounts;
}

int MountUnlockProfile::Equipped(MountTypes type) const {
  return type == MountTypes::Car ? equippedLandMount : equippedGlidingMount;
}

}  // namespace tg
