/*
 * Switches the dog, its house and its button between the standard and the golden look, and shows
 * the yard behind the menu. The components built on DogBonusLook share one path: they apply the
 * look when enabled and again at each claimed offer, and each subclass only says what changes. The
 * notification badge instead follows the rewarder's claimable event. The yard is reached through
 * static calls that do nothing when no instance exists.
 */
#include "game/progression/dog_house/dog_house_visuals.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/dog_house/in_game_rewarder.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/ui/main_menu/mountain.h"

namespace tg {

REGISTER_COMPONENT(DogHouseButton);
REGISTER_COMPONENT(DogHouseVisualSwapper);
REGISTER_COMPONENT(DogSwapper);
REGISTER_COMPONENT(DogHouseIconNotificationBadge);
REGISTER_COMPONENT(DogYard);

// Asks the profile on every call, so a bonus that starts or ends shows up at the next check.
bool IsDogGolden() { return PlayerProfileHandler::GetDogBonusProfile().IsDogBonusActive(); }

void DogPicture::Describe(Fields& fields) {
  REQUIRED_FIELD(dogImage);
  REQUIRED_FIELD(standardDogSprite);
  REQUIRED_FIELD(goldenDogSprite);
}

void DogPicture::Show() const {
  dogImage->SetSprite(IsDogGolden() ? goldenDogSprite : standardDogSprite);
}

void DogBonusLook::OnEnabled() {
  // Applied at once, because an offer claimed while the component was disabled was not heard.
  Show(IsDogGolden());
  PlayerProfileHandler::GetLimitedTimeOfferProfile().OnOfferClaimed.Add(
      this, [this] { Show(IsDogGolden()); });
}

void DogBonusLook::OnDisabled() {
  // Pairs with the Add in OnEnabled; otherwise each further enabling would add another handler,
  // and the event would keep a pointer to this object.
  PlayerProfileHandler::GetLimitedTimeOfferProfile().OnOfferClaimed.RemoveAll(this);
}

void DogHouseButton::Describe(Fields& fields) {
  REQUIRED_FIELD(standardButton);
  REQUIRED_FIELD(standardPressed);
  REQUIRED_FIELD(goldButton);
  REQUIRED_FIELD(goldPressed);
}

void DogHouseButton::Show(bool golden) {
  Button* button = GetComponent<Button>();
  button->TargetImage()->SetSprite(golden ? goldButton : standardButton);
  // Replaces the whole sprite state; the states not named here fall back to their defaults.
  button->SetSpriteState({.pressedSprite = golden ? goldPressed : standardPressed});
}

void DogHouseVisualSwapper::Describe(Fields& fields) {
  REQUIRED_FIELD(standardDogHouseMaterial);
  REQUIRED_FIELD(goldenDogHouseMaterial);
}

void DogHouseVisualSwapper::Show(bool golden) {
  MeshRenderer* renderer = GetComponent<MeshRenderer>();
  if (!renderer) return LogWarning("NO MESH RENDERER!");
  renderer->SetSharedMaterial(golden ? goldenDogHouseMaterial : standardDogHouseMaterial);
}

void DogSwapper::Describe(Fields& fields) {
  REQUIRED_FIELD(standardDog);
  REQUIRED_FIELD(goldenDog);
}

void DogSwapper::Show(bool golden) {
  standardDog->SetActive(!golden);
  goldenDog->SetActive(golden);
}

void DogHouseIconNotificationBadge::OnEnabled() {
  NotificationBadge::OnEnabled();
  // A reward that is rolled, claimed or dropped refreshes the badge through this event, with no
  // polling.
  InGameRewarder::OnClaimableUpdated.Add(this, &NotificationBadge::UpdateBadge);
}

void DogHouseIconNotificationBadge::OnDisabled() {
  InGameRewarder::OnClaimableUpdated.RemoveAll(this);
}

bool DogHouseIconNotificationBadge::IsDue() const { return InGameRewarder::IsRewardClaimable(); }

// The two scenes are set before the root is activated, so the yard does not appear with the scene
// of the previous visit.
void DogYard::Enter(bool digging) {
  if (!instance) return;
  instance->diggingScene->SetActive(digging);
  instance->rewardScene->SetActive(!digging);
  instance->root->SetActive(true);
  MainMenuCameraHandler::ActivateCamera(instance->camera);
}

void DogYard::Exit() {
  if (instance) instance->root->SetActive(false);
}

void DogYard::Describe(Fields& fields) {
  REQUIRED_FIELD(root);
  REQUIRED_FIELD(camera);
  REQUIRED_FIELD(diggingScene);
  REQUIRED_FIELD(rewardScene);
}

}  // namespace tg
