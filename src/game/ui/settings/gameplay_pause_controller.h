// Opens the pause menu in a run: from its button, from the back key, or when the player leaves.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/singleton.h"

namespace tg {

// It sits on the run's displays, and rests while they are hidden.
class GameplayPauseController : public Component, public Singleton<GameplayPauseController> {
 public:
  static void StaticPause();
  // For the end of a stretch in which leaving the app could not pause the run.
  static void PauseIfPlayerIsAway();
  static void SubscribeToBackButton();
  void Pause() { StaticPause(); }
  void LeavingApp() { StaticPause(); }

  void Describe(Fields& fields) override { OPERATION(Pause); }
  void OnCreated() override { instance = this; }
  void OnEnabled() override { SubscribeToBackButton(); }
  void OnStart() override { StartRoutine(CheckAfterLoading()); }
  void OnDisabled() override { UnsubscribeFromBackButton(); }
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

 private:
  static void UnsubscribeFromBackButton();
  static Routine CheckAfterLoading();
};

}  // namespace tg
