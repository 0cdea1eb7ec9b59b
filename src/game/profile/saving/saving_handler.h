// Loads whichever of the local and the cloud save holds the later play, and saves the profile to
// both.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/base/event.h"

namespace tg {

inline namespace PlayerProfileBackend {

class PlayerProfile;

class SavingHandler {
 public:
  using OnLoadedAction = std::function<void(std::unique_ptr<PlayerProfile>)>;

  static constexpr std::string_view SAVESYSTEM_VERSIONNUMBER = "00005";
  static constexpr const char* cloudSaveName = "Tumblegrove_Save";
  // Real seconds after which a load goes on without the cloud's answer.
  static constexpr float kCloudLoadTimeLimit = 10;

  // Raised once a save has reached the local file, so the profile as it was then survives a kill.
  static inline Event<> OnSavedLocally;

  // Calls back exactly once, at once when signed out, and always with a profile.
  static void LoadPlayerProfile(OnLoadedAction loadCallback);
  static void SavePlayerProfile();
  static void DeleteSave();
  static void DeleteFileSaveOnly();

  // Saves asked for in between are dropped, not deferred.
  static void RestrictSaving();
  static void LiftSavingRestriction();
};

}  // namespace PlayerProfileBackend
}  // namespace tg
