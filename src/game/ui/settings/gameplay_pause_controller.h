// Opens the pause menu in a run: from its button, from the back key, or when the player leaves.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class GameplayPauseController : public Component {
 public:
  static void StaticPause();
  static void SubscribeToBackButton();
  void Pause() { StaticPause(); }
  void LeavingApp() { StaticPause(); }

  void Describe(Fields& fields) override { OPERATION(Pause); }
  void OnEnabled() override { SubscribeToBackButton(); }
  void OnDisabled() override { UnsubscribeFromBackButton(); }
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

 private:
  static void UnsubscribeFromBackButton();
};

}  // namespace tg
