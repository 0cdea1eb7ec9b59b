/*
 * Switches the main-menu garage between its ordinary look and the one behind the garage menu,
 * shows the building for the player's tier, and decides when the scrap badges light. The static
 * enter and exit calls reach the scene through the instance that OnCreated records, and only log a
 * warning when there is none. The building follows the profile's tier event while its component is
 * enabled.
 */
#include "game/progression/garage/garage_visuals.h"

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/garage/mount_unlock_profile.h"
#include "game/ui/main_menu/mountain.h"

namespace tg {
namespace {

// The first building and the last have no chimney.
constexpr int kFirstModelWithChimney = 1;
// Both limits are inclusive and refer to positions in garageModelTemplates.
constexpr int kLastModelWithChimney = 8;

bool CanAffordAny(MountTypes type) {
  return PlayerProfileHandler::GetMountUnlockProfile().CanAffordAnyMount(
      type, PlayerProfileHandler::GetPlayerProfile_Scrap());
}

}  // namespace

REGISTER_COMPONENT(GarageVisuals);
REGISTER_COMPONENT(GarageModelDisplayer);
REGISTER_COMPONENT(GarageIconNotificationBadge);
REGISTER_COMPONENT(GarageMenuNotificationBadge);

void GarageVisuals::EnterGarageMenu() {
  if (SetInMenu(true)) MainMenuCameraHandler::ActivateCamera(instance->garageCamera);
}

// Leaves the camera alone; only the animator and the canvases are put back.
void GarageVisuals::ExitGarageMenu() { SetInMenu(false); }

void GarageVisuals::OnCreated() {
  instance = this;
  m_Animator = Object()->GetComponentInChildren<Animator>();
  garageCamera = Object()->GetComponentInChildren<Camera>(Inactive::Include);
  garageCamera->SetEnabled(false);
  // Gathered once, so a canvas added later is not hidden in the menu.
  for (Canvas* canvas : Object()->GetComponentsInChildren<Canvas>()) m_Canvases.push_back(canvas);
}

bool GarageVisuals::SetInMenu(bool inMenu) {
  if (!instance) {
    LogWarning("No Garage Visuals");
    return false;
  }
  instance->m_Animator->SetBool("InGarageMenu", inMenu);
  for (Canvas* canvas : instance->m_Canvases) canvas->Object()->SetActive(!inMenu);
  return true;
}

void GarageModelDisplayer::Describe(Fields& fields) {
  REQUIRED_FIELD(garageModelTemplates);
  REQUIRED_FIELD(smokeParticleSystem);
}

void GarageModelDisplayer::OnEnabled() {
  PlayerProfileHandler::OnGarageTierUpgraded.Add(this, &GarageModelDisplayer::ShowModel);
  // The tier may have risen while this was disabled and not listening.
  ShowModel();
}

void GarageModelDisplayer::OnDisabled() {
  PlayerProfileHandler::OnGarageTierUpgraded.RemoveAll(this);
}

void GarageModelDisplayer::ShowModel() {
  if (currentDisplayObject) currentDisplayObject->Destroy();
  const int last = static_cast<int>(garageModelTemplates.size()) - 1;
  // A tier past the last building shows the last: with 10 templates, tier 12 gives index 9, which
  // has no smoke. At least one template is needed.
  const int index = std::clamp(PlayerProfileHandler::GetPlayerProfile_GarageTier(), 0, last);
  currentDisplayObject = Instantiate(garageModelTemplates[index], Object());
  if (index >= kFirstModelWithChimney && index <= kLastModelWithChimney) {
    smokeParticleSystem->Play();
  } else {
    smokeParticleSystem->Stop();
  }
}

bool GarageIconNotificationBadge::IsDue() const {
  return CanAffordAny(MountTypes::Car) || CanAffordAny(MountTypes::Glider);
}

void GarageMenuNotificationBadge::Describe(Fields& fields) {
  NotificationBadge::Describe(fields);
  REQUIRED_FIELD(mountType);
}

bool GarageMenuNotificationBadge::IsDue() const { return CanAffordAny(mountType); }

}  // namespace tg
