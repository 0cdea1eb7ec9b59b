// Which mounts the player owns and has equipped. Nothing here checks a price or saves.
#pragma once

#include "game/profile/saving/save_chunk.h"
#include "game/progression/garage/mount_types.h"

namespace tg {

struct MountInfo;

class MountUnlockProfile {
 public:
  const std::vector<MountInfo>& GetAvailableMounts(MountTypes type) const;
  const MountInfo& GetEquippedMount(MountTypes type) const;
  bool IsEquipped(int mountId, MountTypes type) const { return Equipped(type) == mountId; }
  void EquipMount(int mountId, MountTypes type);
  void UnlockMount(int mountId, MountTypes type);
  bool IsMountPurchased(int mountID, MountTypes type) const;
  // Mounts are bought in catalogue order: all after the next one are locked.
  bool IsMountLocked(int mountID, MountTypes type) const;
  // Whether the scrap covers any mount not yet owned, locked ones included.
  bool CanAffordAnyMount(MountTypes type, double scrap) const;

  SaveChunk GetSavableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  const std::vector<int>& Purchased(MountTypes type) const;
  int Equipped(MountTypes type) const;

  std::vector<int> purchasedLandMounts{0};
  std::vector<int> purchasedGlidingMounts{0};
  int equippedLandMount = 0;
  int equippedGlidingMount = 0;
};

}  // namespace tg
