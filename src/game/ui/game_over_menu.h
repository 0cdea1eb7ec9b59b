// The screen after the fruit's death: revive it, or sell what is left. It is not on the menu stack.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class PlayerReviver;
class Text;

class GameOverMenu : public Component {
 public:
  void OpenMenu();
  void CloseMenu();
  bool IsOpen() const { return objectToShowOnGameOver->IsActiveSelf(); }
  void Sell();
  void OpenMenu_ChallengeUpdateMenu();
  void HideHud();
  void ShowHud();

  void Describe(Fields& fields) override;
  void OnCreated() override { objectToShowOnGameOver->SetActive(false); }
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void OnGameOver();
  Routine OpenAfterDelay();

  Ref<SceneObject> objectToShowOnGameOver;
  Ref<SceneObject> playerHud;
  Ref<Text> mulchPayoutText;
  Ref<Text> marketValueText;
  Ref<PlayerReviver> reviver;
  RoutineHandle opening;
};

}  // namespace tg
