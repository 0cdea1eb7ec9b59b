// Moves the game between its five scenes, one load at a time, behind the loading screen.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class SceneHandler : public Component, public Singleton<SceneHandler> {
 public:
  struct Scenes {
    static constexpr const char* INITIALIZATION = "InitializationScene";
    static constexpr const char* MAINMENU = "MainMenu";
    static constexpr const char* GAME = "Endless_Test_Level";
    static constexpr const char* TUTORIAL = "Endless_Tutorial_Level";
    static constexpr const char* ZUZOROZOVU = "ZuzoRozovu";
  };

  // A request during a load is dropped.
  static void LoadScene(const std::string& sceneName);
  static void ReloadScene();
  static bool IsLoading();

  static bool IsGameplayScene();
  static bool IsZuzoRozovu();
  static bool IsValidSceneForOutOfGameRewarder();
  static bool IsValidForZuzoRozovu();

  // A listener is (this, &Class::Operation) or a static function; added twice, it is called once.
  static void OnSceneLoadBegin_AddListener(auto... listener) {
    OnSceneLoadBegin.AddUnique(listener...);
  }
  static void OnSceneLoadBegin_RemoveListener(auto... listener) {
    OnSceneLoadBegin.Remove(listener...);
  }
  static void OnSceneLoadComplete_AddListener(auto... listener) {
    OnSceneLoadComplete.AddUnique(listener...);
  }
  static void OnSceneLoadComplete_RemoveListener(auto... listener) {
    OnSceneLoadComplete.Remove(listener...);
  }

 private:
  Routine Load(std::string sceneName);

  static inline Event<> OnSceneLoadBegin;
  static inline Event<> OnSceneLoadComplete;
  RoutineHandle loadingCo;
};

}  // namespace tg
