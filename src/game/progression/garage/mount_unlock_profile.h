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
  bool IsEquipped(int mountId, MountTypes type) const { return Of(type).equipped == mountId; }
  void EquipMount(int mountId, MountTypes type) { Of(type).equipped = mountId; }
  void UnlockMount(int mountId, MountTypes type) { Of(type).purchased.push_back(mountId); }
  bool IsMountPurchased(int mountID, MountTypes type) const;
  // Mounts are bought in catalogue order: all after the next one are locked.
  bool IsMountLocked(int mountID, MountTypes type) const;
  // Whether the scrap covers any mount not yet owned, locked ones included.
  bool CanAffordAnyMount(MountTypes type, double scrap) const;

  SaveChunk GetSavableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  struct Owned {
    std::vector<int> purchased{0};
    int equipped = 0;
  };

  Owned& Of(MountTypes type) { return type == MountTypes::Car ? land : gliding; }
  const Owned& Of(MountTypes type) const { return type == MountTypes::Car ? land : gliding; }

  Owned land;
  Owned gliding;
};

}  // namespace tg
