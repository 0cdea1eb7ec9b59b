/*
 * Opens the settings menu as the run's pause menu. Every trigger ends in StaticPause, which
 * refuses while the player is dead, the settings are open or a scene is loading. It gives up the
 * back key, and SettingsMenu::CloseMenu claims it again.
 */
#include "game/ui/settings/gameplay_pause_controller.h"

#include "engine/scene/app.h"
#include "game/core/android_back_button_handler.h"
#include "game/core/scene_handler.h"
#include "game/run/player_character.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {

REGISTER_COMPONENT(GameplayPauseController);

// The level's build ends by resuming time, which would set the run going behind the menu.
void GameplayPauseController::StaticPause() {
  if (PlayerCharacter::IsPlayerDead() || UIHandler::IsMenuOpen_SettingsMenu() ||
      SceneHandler::IsLoading())
    return;
  UnsubscribeFromBackButton();
  UIHandler::OpenMenu_SettingsMenu();
}

void GameplayPauseController::PauseIfPlayerIsAway() {
  if (!App::IsFocused()) StaticPause();
}

Routine GameplayPauseController::CheckAfterLoading() {
  while (SceneHandler::IsLoading()) co_await NextFrame();
  // StaticPause refused any attempt during loading, so a player who left in that time is caught
  // here.
  PauseIfPlayerIsAway();
}

void GameplayPauseController::SubscribeToBackButton() {
  // The settings menu calls this whenever it closes, even where no controller exists or the
  // displays are hidden.
  if (!instance || !instance->IsActiveAndEnabled()) return;
  AndroidBackButtonHandler::AddUnderlyingListener(&StaticPause);
}

void GameplayPauseController::UnsubscribeFromBackButton() {
  AndroidBackButtonHandler::RemoveListener(&StaticPause);
}

void GameplayPauseController::OnAppPause(bool paused) {
  if (paused) LeavingApp();
}

void GameplayPauseController::OnAppFocus(bool focused) {
  if (!focused) LeavingApp();
}

}  // namespace tg
