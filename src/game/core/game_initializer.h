// Brings the game from launch to the main menu, once per process.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class GameInitializer : public Component {
 public:
  // The scene to load in place of the main menu.
  static void ChangeSceneDestination(const std::string& sceneName) { sceneToLoad = sceneName; }

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnStart() override;

 private:
  static constexpr float START_UP_ANIMATION_TIME = 6.7f;  // Seconds.

  Routine StartServices();
  void SignInThenStart();
  void StartInit();
  Routine InitCheckRoutine();
  static Routine HoldStartUpAnimation();
  static void InitOtherServices();

  static inline std::string sceneToLoad;
  static inline bool hasInitStarted = false;
  std::vector<const Template*> objectsToSpawn;
};

}  // namespace tg
