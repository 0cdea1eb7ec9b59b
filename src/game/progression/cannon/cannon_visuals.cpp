/*
 * Shows the cannon model for the saved level, plays its shot and level-up animations, and switches
 * the main menu camera to it. Static calls go to the one registered instance, which OnCreated
 * sets. OnStart spawns the model, and each upgrade event replaces it with that of the new level. A
 * shot is a routine that runs across frames and reports its end through a callback.
 */
#include "game/progression/cannon/cannon_visuals.h"

#include "engine/effects/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/core/haptics_handler.h"
#include "game/core/small_effects.h"
#include "game/core/small_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/ui/main_menu/mountain.h"

namespace tg {
namespace {

// Canvases under a KeepAcrossScenes parent are left as they are.
void HideTheScenesCanvases() {
  for (Canvas* canvas : FindAllInScene<Canvas>()) {
    if (!canvas->Object()->GetComponentInParent<KeepAcrossScenes>())
      canvas->Object()->SetActive(false);
  }
}

}  // namespace

REGISTER_COMPONENT(CannonVisuals);

void CannonVisuals::PlayShootAnimation(std::function<void()> callback) {
  if (InstanceCheck()) instance->Local_PlayShootAnimation(std::move(callback));
}

void CannonVisuals::EnterCannonMenu() {
  if (!InstanceCheck()) return;
  instance->SetInMenu(true);
  MainMenuCameraHandler::ActivateCamera(instance->cannonCamera);
}

// Switches the animator and canvases back but leaves the choice of camera alone.
void CannonVisuals::ExitCannonMenu() {
  if (InstanceCheck()) instance->SetInMenu(false);
}

void CannonVisuals::Local_PlayShootAnimation(std::function<void()> callback) {
  StartRoutine(Shoot(std::move(callback)));
}

void CannonVisuals::Describe(Fields& fields) {
  FIELD(animationLength);
  FIELD(shootParticleDelay);
  REQUIRED_FIELD(cannonSpawnLocation);
  REQUIRED_FIELD(cannonLevelTemplates);
}

void CannonVisuals::OnCreated() {
  instance = this;
  menuAnimator = Object()->GetComponentInChildren<Animator>();
  // The camera is looked for on inactive objects too, and is kept off until the menu or a shot
  // activates it.
  cannonCamera = Object()->GetComponentInChildren<Camera>(Inactive::Include);
  cannonCamera->SetEnabled(false);
  for (Canvas* canvas : Object()->GetComponentsInChildren<Canvas>()) m_Canvases.push_back(canvas);
}

void CannonVisuals::OnEnabled() {
  PersistantDistanceProfile::OnCannonUpgraded.Add(this, &CannonVisuals::ShowLevelUp);
}

// The event is static and can outlive this component, so the subscription is dropped here.
void CannonVisuals::OnDisabled() { PersistantDistanceProfile::OnCannonUpgraded.RemoveAll(this); }

bool CannonVisuals::InstanceCheck() {
  if (!instance) LogWarning("No Cannon Visuals");
  return instance;
}

void CannonVisuals::SpawnCannonObject() {
  if (currentCannonObject) {
    currentCannonObject->SetActive(false);
    currentCannonObject->Destroy();
  }
  const int level = PlayerProfileHandler::GetPersistantDistanceProfile().GetCurrentCannonLevel();
  // Level 1 takes the first template, and a level past the last keeps the last: with three
  // templates, level 5 uses index 2.
  const int count = static_cast<int>(cannonLevelTemplates.size());
  currentCannonAnimator =
      Instantiate(cannonLevelTemplates[std::clamp(level, 1, count) - 1], cannonSpawnLocation);
  currentCannonObject = currentCannonAnimator->Object();
  particleSpawner = Object()->GetComponentInChildren<ParticleSpawner>();
}

void CannonVisuals::ShowLevelUp() {
  SpawnCannonObject();
  currentCannonAnimator->SetTrigger("LevelUp");
}

void CannonVisuals::SetInMenu(bool inMenu) {
  menuAnimator->SetBool("InCannonMenu", inMenu);
  for (Canvas* canvas : m_Canvases) canvas->Object()->SetActive(!inMenu);
}

// The callback must hold a function, since calling an empty std::function throws.
Routine CannonVisuals::Shoot(std::function<void()> callback) {
  HideTheScenesCanvases();
  if (!currentCannonObject) SpawnCannonObject();
  menuAnimator->SetTrigger("Shoot");
  currentCannonAnimator->SetTrigger("Shoot");
  MainMenuCameraHandler::ActivateCamera(cannonCamera);
  co_await RealSeconds(shootParticleDelay);

  HapticsHandler::Vibrate(HapticsHandler::VibrateType::MediumImpact);
  if (particleSpawner) particleSpawner->PlayParticle();
  // Waits out the rest of the animation: with the defaults, the particles come at 2.1 s and the
  // callback 0.4 s later, at 2.5 s.
  co_await RealSeconds(animationLength - shootParticleDelay);
  callback();
}

}  // namespace tg
