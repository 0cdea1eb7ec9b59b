// The open scene, and loading another in its place.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Scenes {
 public:
  // A load whose activation is held stops at this progress.
  static constexpr float kReadyProgress = 0.9f;

  // Raised once the old scene's objects are gone, before the new one's are created.
  static inline Event<> OnActiveSceneLeft;
  // Raised after the old scene's objects are gone and the new one's are created.
  static inline Event<> OnActiveSceneChanged;

  // Empty before the first load.
  static const std::string& ActiveName();
  // The scene changes at the start of a later frame. False, with an error, for an unknown name.
  static bool Load(const std::string& name, bool holdActivation = false);
  static void AllowActivation();
  static bool IsLoading();
  static float Progress();
  // Gives memory that the last scene used back to the system.
  static void ReleaseUnusedMemory();

  // The nameless parent of the top-level objects.
  static SceneObject* Root();
  static int ObjectCount();

  // The frame loop's.
  static void Advance();
};

// Searches the whole scene: not for every frame.
template <class T>
T* FindInScene(Inactive inactive = Inactive::Skip) {
  return Scenes::Root()->GetComponentInChildren<T>(inactive);
}
template <class T>
std::vector<T*> FindAllInScene(Inactive inactive = Inactive::Skip) {
  return Scenes::Root()->GetComponentsInChildren<T>(inactive);
}

}  // namespace tg
