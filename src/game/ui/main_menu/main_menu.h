// The main menu, which lies over the mountain and opens by itself.
#pragma once

#include "game/ui/menus/menu.h"

namespace tg {

class MountainRaycaster;

class MainMenu : public Menu {
 public:
  void OpenMenu() override;
  void CloseMenu() override;

  void OnStart() override;

 private:
  void SetTapsEnabled(bool enabled);

  Ref<MountainRaycaster> mountainRaycaster;
};

class MenuStageMainMenu : public MenuStage {
 public:
  void OpenMenuStage() override;
  void CheckForNewDealsDisplay();

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<SceneObject> newDealsBubble;
};

}  // namespace tg
