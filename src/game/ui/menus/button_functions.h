// Operations that authored buttons bind to, to reach the menu stack and the scenes.
#pragma once

#include "game/ui/menus/ui_handler.h"

namespace tg {

// Holds no state: nearly all of it is static and forwards straight to UIHandler or the scene
// handler, so the rules for opening menus stay there.
class ButtonFunctions : public Component {
 public:
  static void GoToScene(const std::string& sceneName);
  static void RestartScene();
  // Not static, unlike the others, because it acts on the object that carries this component.
  void DestroyThisObject() { Object()->Destroy(); }
  // Takes the same path as the back arrow, so both leave a menu alike.
  static void GoBackAMenu() { UIHandler::BackArrowClicked(); }
  static void OpenMenu_SettingsMenu() { UIHandler::OpenMenu_SettingsMenu(); }
  static void OpenMenu_OrchardMenu() { UIHandler::OpenMenu_OrchardMenu(); }
  static void OpenMenu_Cannon() { UIHandler::OpenMenu_CannonMenu(); }
  static void OpenMenu_Zirazavod() { UIHandler::OpenMenu_Zirazavod(); }
  static void OpenMenu_GarageMenu() { UIHandler::OpenMenu_Garage(); }
  static void OpenMenu_PremiumMenu() { UIHandler::OpenMenu_PremiumStoreMenu(); }
  static void OpenMenu_DogHouse() { UIHandler::OpenMenu_DogHouseMenu(); }
  static void OpenMenu_ZuzoRozovuMountainMenu() { UIHandler::OpenMenu_ZuzoRozovuMountainMenu(); }
  static void DisplayBrindlemoorMoreGames();

  void Describe(Fields& fields) override;
};

class UIFunctions : public Component {
 public:
  // Flips the object's own active flag, so two calls in a row leave it as it was.
  void ToggleActive() { Object()->SetActive(!Object()->IsActiveSelf()); }

  void Describe(Fields& fields) override { OPERATION(ToggleActive); }
};

}  // namespace tg
