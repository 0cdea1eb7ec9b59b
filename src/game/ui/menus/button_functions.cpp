/*
 * Lists the operations that authored buttons can bind to and carries out those that load scenes or
 * open a web page.
 */
#include "game/ui/menus/button_functions.h"

#include "engine/scene/app.h"
#include "game/core/scene_handler.h"
#include "platform/build_settings.h"

namespace tg {

// A new button operation needs a line here besides its declaration. The names listed are those of
// the methods, which can differ from the UIHandler call behind them.
void ButtonFunctions::Describe(Fields& fields) {
  OPERATION(GoToScene);
  OPERATION(RestartScene);
  OPERATION(DestroyThisObject);
  OPERATION(GoBackAMenu);
  OPERATION(OpenMenu_SettingsMenu);
  OPERATION(OpenMenu_OrchardMenu);
  OPERATION(OpenMenu_Cannon);
  OPERATION(OpenMenu_Zirazavod);
  OPERATION(OpenMenu_GarageMenu);
  OPERATION(OpenMenu_PremiumMenu);
  OPERATION(OpenMenu_DogHouse);
  OPERATION(OpenMenu_ZuzoRozovuMountainMenu);
  OPERATION(DisplayBrindlemoorMoreGames);
}

void ButtonFunctions::GoToScene(const std::string& sceneName) {
  SceneHandler::LoadScene(sceneName);
}

void ButtonFunctions::RestartScene() { SceneHandler::ReloadScene(); }

void ButtonFunctions::DisplayBrindlemoorMoreGames() { App::OpenUrl(BuildSettings::moreGamesUrl); }

REGISTER_COMPONENT(ButtonFunctions);
REGISTER_COMPONENT(UIFunctions);

}  // namespace tg
