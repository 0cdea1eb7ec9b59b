/*
 * Asks before deleting the profile and, on a yes, resets what was built on it and loads the main
 * menu afresh. No cancel callback is passed, so a no just ends the prompt.
 */
#include "game/ui/settings/delete_profile.h"

#include "game/core/scene_handler.h"
#include "game/orchard/orchard_menu.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/dog_house/in_game_rewarder.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {
namespace {

void DeleteProfile() {
  PlayerProfileHandler::DeletePlayerProfile();
  InGameRewarder::StartAfresh();
  // Asks the cache first, because the getter would otherwise create an orchard menu only to reset
  // it.
  if (UIHandler::IsThere_OrchardMenu()) {
    UIHandler::GetOrchardMenu()->DestroyLayoutItems();
    UIHandler::GetOrchardMenu()->GivePlayerTestDefaultsIfTheyDontHaveThem();
  }
  // The mountain still shows the old player's cannon and buildings.
  SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
}

}  // namespace

void AskToDeleteProfile(const SceneObject* asker) {
  TwoStepSystem* prompt = TwoStepSystemHandler::OpenTwoStepPrompt_Basic(
      "Verifications/DeleteProfile", {}, &DeleteProfile);
  if (prompt) prompt->SortAbove(asker);
}

}  // namespace tg
