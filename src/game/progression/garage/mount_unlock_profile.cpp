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
  const auto found = std::ranges::find(mounts, Of(type).equipped, &MountInfo::Id);
  if (found != mounts.end()) return *found;
  LogError("No Equipped Mount Found");
  return mounts.front();
}

bool MountUnlockProfile::IsMountPurchased(int mountID, MountTypes type) const {
  return std::ranges::count(Of(type).purchased, mountID) > 0;
}

bool MountUnlockProfile::IsMountLocked(int mountID, MountTypes type) const {
  const std::span<const MountInfo> mounts = GetAvailableMounts(type);
  const auto open = mounts.first(std::min(mounts.size(), Of(type).purchased.size() + 1));
  return std::ranges::count(open, mountID, &MountInfo::Id) == 0;
}

bool MountUnlockProfile::CanAffordAnyMount(MountTypes type, double scrap) const {
  return std::ranges::any_of(GetAvailableMounts(type), [&](const MountInfo& mount) {
    return !IsMountPurchased(mount.Id, type) && mount.cost <= scrap;
  });
}

SaveChunk MountUnlockProfile::GetSavableChunk() const {
  SaveChunk chunk;
  chunk.UpdateData("unlockedLandMounts", land.purchased);
  chunk.UpdateData("unlockedGlidingMounts", gliding.purchased);
  chunk.UpdateData("equippedLandMount", land.equipped);
  chunk.UpdateData("equippedGlidingMount", gliding.equipped);
  return chunk;
}

void MountUnlockProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("unlockedLandMounts", land.purchased);
  chunk.GetData("unlockedGlidingMounts", gliding.purchased);
  chunk.GetData("equippedLandMount", land.equipped);
  chunk.GetData("equippedGlidingMount", gliding.equipped);
}

}  // namespace tg
