/*
 * Offers one free run for each UTC day and shows when the next one opens. The time of the last
 * free run, stored as text in the player's profile, is the source from which the button, the
 * countdown and the badge are worked out. OpenMenu fills in the rewards and switches to the
 * mountain's camera, then OnFrame refreshes the state until a choice is made. PlayZuzoRozovuFree
 * equips the fruit, asks for the scene and records the run.
 */
#include "game/progression/trucks/zuzo_rozovu_mountain_menu.h"

#include "engine/effects/animator.h"
#include "engine/render/camera.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/widgets.h"
#include "game/core/asset_loader.h"
#include "game/core/scene_handler.h"
#include "game/core/string_utilities.h"
#include "game/profile/fruit/fruit_definition.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/trucks/dunk_trucks.h"
#include "game/run/player_character.h"
#include "game/ui/main_menu/mountain.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"

namespace tg {

using std::chrono::days;

REGISTER_COMPONENT(ZuzoRozovuMountainMenu);
REGISTER_COMPONENT(ZuzoRozovuMountainCamera);
REGISTER_COMPONENT(ZuzoRozovuNotificationBadge);

bool ZuzoRozovuMountainMenu::HasFreeRunAvailable() {
  return Time::Utc() >= DateTimeOfNextFreeRun();
}

// The wait ends at the next UTC midnight and not 24 hours after the run. A run at 23:50 on the
// 14th and one at 00:05 on the 14th both free the next at 00:00 on the 15th.
DateTime ZuzoRozovuMountainMenu::DateTimeOfNextFreeRun() {
  const std::string last = PlayerProfileHandler::GetPlayerProfile_DateTimeOfLastFreeZuzoRozovuRun();
  if (const std::optional<DateTime> date = DateTimeUtilities::TryParse(last)) {
    return std::chrono::floor<days>(*date) + days(1);
  }
  if (!last.empty()) {
    LogWarning(
        "Could not parse DateTime for when next free run is available, giving one for free now so "
        "they may use it and update the data, possibly fixing the problem.");
  }
  // The start of yesterday is behind any current time, so missing or unreadable text makes a run
  // available.
  return std::chrono::floor<days>(Time::Utc()) - days(1);
}

std::string ZuzoRozovuMountainMenu::TimeUntilFreeRunAvailable() {
  return StringUtilities::GetLongTimeString(DateTimeUtilities::DifferenceBetweenDateTimesInSeconds(
      DateTimeUtilities::GetDateTime(), DateTimeUtilities::Format(DateTimeOfNextFreeRun())));
}

void ZuzoRozovuMountainMenu::OpenMenu() {
  Menu::OpenMenu();
  UpdateUI();
  // Clears the latch of an earlier choice. While it is set, the free run cannot be started and
  // OnFrame leaves the display alone.
  choiceMade = false;
  isOpen = true;
  commonRewardText->SetText(DunkTruckRewardManager::GetRewardString(FruitRarity::Common));
  rareRewardText->SetText(DunkTruckRewardManager::GetRewardString(FruitRarity::Rare));
  epicRewardText->SetText(DunkTruckRewardManager::GetRewardString(FruitRarity::Epic));
  legendaryRewardText->SetText(DunkTruckRewardManager::GetRewardString(FruitRarity::Legendary));
  MainMenuCameraHandler::ActivateCamera(ZuzoRozovuMountainCamera::GetCamera());
  ZuzoRozovuMountainCamera::AnimateCameraZoom();
}

// Opening the main menu also brings its camera back.
void ZuzoRozovuMountainMenu::CloseMenu() {
  isOpen = false;
  Menu::CloseMenu();
  UIHandler::OpenMenu_MainMenu();
}

void ZuzoRozovuMountainMenu::UpdateUI() {
  const bool isAvailable = HasFreeRunAvailable();
  const std::string term = isAvailable ? FREERUNREADY : "";
  // This runs on each frame while the menu waits for a choice, so the term is set only when it
  // changes.
  if (freeRunCountdownLoc->GetTerm() != term) freeRunCountdownLoc->SetTerm(term);
  if (!isAvailable) freeRunCountdownText->SetText(TimeUntilFreeRunAvailable());
  SetButtonAvailable(freeRunButton, isAvailable, {freeRunText});
}

// A request during a load would be dropped, and the day's run lost with it.
void ZuzoRozovuMountainMenu::PlayZuzoRozovuFree() {
  if (choiceMade || SceneHandler::IsLoading()) return;
  PlayerCharacter::EquipNewFruit(
      Fruit(AssetLoader::GetFruitDefinition(fruitToDunk), DateTimeUtilities::GetDateTime()));
  SceneHandler::LoadScene(SceneHandler::Scenes::ZUZOROZOVU);
  // With this set, OnFrame stops refreshing. Otherwise the label would turn into a countdown
  // during the load, as the run recorded below makes HasFreeRunAvailable false.
  choiceMade = true;
  SetButtonAvailable(freeRunButton, false, {freeRunText});
  PlayerProfileHandler::UpdatePlayerProfile_DateTimeOfLastFreeZuzoRozovuRun();
}

void ZuzoRozovuMountainMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  REQUIRED_FIELD(fruitToDunk);
  REQUIRED_FIELD(commonRewardText);
  REQUIRED_FIELD(rareRewardText);
  REQUIRED_FIELD(epicRewardText);
  REQUIRED_FIELD(legendaryRewardText);
  REQUIRED_FIELD(freeRunButton);
  REQUIRED_FIELD(freeRunText);
  REQUIRED_FIELD(freeRunCountdownText);
  REQUIRED_FIELD(freeRunCountdownLoc);
  OPERATION(PlayZuzoRozovuFree);
  // The fruit is referred to by name, so a misspelt one is reported while baking and not at the
  // moment of play.
  if (Fields::IsBaking() && !Assets::Find<FruitDefinition>(fruitToDunk)) {
    fields.Error("no fruit is named '" + fruitToDunk + "'");
  }
}

void ZuzoRozovuMountainMenu::OnFrame() {
  if (isOpen && !choiceMade) UpdateUI();
}

Camera* ZuzoRozovuMountainCamera::GetCamera() {
  if (!instance) {
    LogError("There is no MountainCamera instance!");
    return nullptr;
  }
  // A missing component is logged, and the empty reference is still returned, so the caller gets
  // null here as well.
  if (!instance->cam) LogError("There is no camera for the MountainCamera!");
  return instance->cam;
}

void ZuzoRozovuMountainCamera::AnimateCameraZoom() {
  if (instance && instance->m_Animator) instance->m_Animator->Restart();
}

void ZuzoRozovuMountainCamera::OnCreated() {
  if (!ClaimInstance()) LogWarning("There is more than one MountainCamera!");
  cam = GetComponent<Camera>();
  m_Animator = GetComponent<Animator>();
}

}  // namespace tg
