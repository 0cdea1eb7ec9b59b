/*
 * Ties the main menu to the mountain scene behind it. Opening the menu switches to the mountain's
 * camera and lets taps reach its 3D buttons, and closing it stops the taps. The stage keeps a
 * bubble in step with the available offers, both when it opens and when offers change.
 */
#include "game/ui/main_menu/main_menu.h"

#include "engine/scene/scenes.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/ui/main_menu/mountain.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {
namespace {

LimitedTimeOfferProfile& Offers() { return PlayerProfileHandler::GetLimitedTimeOfferProfile(); }

}  // namespace

REGISTER_COMPONENT(MainMenu);
REGISTER_COMPONENT(MenuStageMainMenu);

void MainMenu::OpenMenu() {
  Menu::OpenMenu();
  MainMenuCameraHandler::ActivateCamera(MountainCamera::GetCamera());
  SetTapsEnabled(true);
}

void MainMenu::CloseMenu() {
  Menu::CloseMenu();
  SetTapsEnabled(false);
}

void MainMenu::OnStart() {
  // Skipped if something has opened the menu before this start.
  if (!IsOpen()) UIHandler::OpenMenu_MainMenu();
}

void MainMenu::SetTapsEnabled(bool enabled) {
  // Looked up on first use and kept; a scene without a raycaster simply has no taps to switch.
  if (!mountainRaycaster) mountainRaycaster = FindInScene<MountainRaycaster>();
  if (mountainRaycaster) mountainRaycaster->SetEnabled(enabled);
}

void MenuStageMainMenu::OpenMenuStage() {
  MenuStage::OpenMenuStage();
  CheckForNewDealsDisplay();
}

void MenuStageMainMenu::CheckForNewDealsDisplay() {
  newDealsBubble->SetActive(!Offers().GetAvailableOffers().empty());
}

void MenuStageMainMenu::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(newDealsBubble);
}

void MenuStageMainMenu::OnEnabled() {
  // Both events lead to the same full check, so the order in which offers arrive and are claimed
  // does not matter.
  Offers().OnNewOfferAvailable.Add(this, &MenuStageMainMenu::CheckForNewDealsDisplay);
  Offers().OnOfferClaimed.Add(this, &MenuStageMainMenu::CheckForNewDealsDisplay);
}

void MenuStageMainMenu::OnDisabled() {
  Offers().OnNewOfferAvailable.RemoveAll(this);
  Offers().OnOfferClaimed.RemoveAll(this);
}

}  // namespace tg
