/*
 * Names the data fields of the mount catalogue and reports an error if either kind of mount is
 * missing.
 */
#include "game/progression/garage/mount_dictionary.h"

namespace tg {

REGISTER_ASSET(MountDictionary);

void MountInfo::Describe(Fields& fields) {
  REQUIRED_FIELD(nameLocalizationKey);
  REQUIRED_FIELD(Id);
  REQUIRED_FIELD(mountTemplate);
  FIELD(cost);
  FIELD(speedRating);
  FIELD(lifeRating);
  FIELD(previewSpawnOffset);
  FIELD(notPurchasable);
}

void MountDictionary::Describe(Fields& fields) {
  FIELD(landMounts);
  FIELD(glidingMounts);
}

void MountDictionary::OnLoaded(Fields& fields) {
  // GetEquippedMount falls back on the first mount of a kind, so neither list may be empty.
  if (landMounts.empty() || glidingMounts.empty()) fields.Error("needs a mount of each kind");
}

}  // namespace tg
