// The garage's catalogue of cars and gliders, each kind in the order in which it is bought.
#pragma once

#include "engine/scene/template.h"

namespace tg {

struct MountInfo {
  void Describe(Fields& fields);
  std::string GetNameTerm() const { return "MountNames/" + nameLocalizationKey; }

  std::string nameLocalizationKey;  // Also the mount's identity in achievements and analytics.
  int Id = 0;                       // Saved in the profile; unique within its kind.
  const Template* mountTemplate = nullptr;
  int cost = 0;           // Scrap.
  float speedRating = 0;  // The share of its bar that is filled.
  float lifeRating = 0;
  Vector3 previewSpawnOffset{0};
  bool notPurchasable = false;
};

class MountDictionary : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(Fields& fields) override;

  const std::vector<MountInfo>& GetLandMounts() const { return landMounts; }
  const std::vector<MountInfo>& GetGlidingMounts() const { return glidingMounts; }

 private:
  std::vector<MountInfo> landMounts;
  std::vector<MountInfo> glidingMounts;
};

}  // namespace tg
