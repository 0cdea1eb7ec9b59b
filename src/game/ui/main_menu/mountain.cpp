/*
 * Runs the mountain behind the main menu: which camera is on, how touches turn it, and how its 3D
 * buttons are pressed. The raycaster reads the touch each frame, feeds drags to the rotator, and
 * on release either fires the button under the finger or does nothing more. The rotator keeps the
 * turn per frame in yRotator, which input, braking and idle spin all write and its frame update
 * applies.
 */
#include "game/ui/main_menu/mountain.h"

#include "engine/base/device.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/haptics_handler.h"
#include "game/core/input_handler.h"
#include "game/core/timescale_manager.h"
#include "game/ui/main_menu/main_menu.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {
namespace {

constexpr float kSlowestCoast = 0.1f;  // Degrees per frame.
constexpr float kLongestTap = 0.1f;    // Screens of travel.
constexpr float kSecondsBetweenCameraSearches = 1;

InspectorEventCaller* ButtonOf(const std::optional<RaycastHit>& hit) {
  return hit ? hit->collider->GetComponent<InspectorEventCaller>() : nullptr;
}

}  // namespace

REGISTER_COMPONENT(MountainCamera);
REGISTER_COMPONENT(MountainVisuals);
REGISTER_COMPONENT(SetEventCameraToMountainCamera);
REGISTER_COMPONENT(MountainRotator);
REGISTER_COMPONENT(InspectorEventCaller);
REGISTER_COMPONENT(MountainRaycaster);

void MainMenuCameraHandler::ActivateCamera(Camera* camera) {
  if (!camera) return;
  std::vector<Ref<Camera>>& cameras = EnsureInstance("Main Menu Camera Handler")->cameras;
  // Drops dead entries and the camera itself, so that pushing it below never lists it twice and
  // the loop switches off just the others.
  std::erase_if(cameras, [&](Camera* known) { return !known || known == camera; });
  for (Camera* other : cameras) other->SetEnabled(false);
  cameras.push_back(camera);
  camera->SetEnabled(true);
}

Camera* MountainCamera::GetCamera() {
  if (!instance) {
    LogError("There is no MountainCamera instance!");
    return nullptr;
  }
  if (!instance->cam) LogError("There is no camera for the MountainCamera!");
  return instance->cam;
}

void MountainCamera::OnCreated() {
  // A duplicate only warns and still finds its own camera, but GetCamera reads the one that holds
  // the instance.
  if (!ClaimInstance()) LogWarning("There is more than one MountainCamera!");
  cam = GetComponent<Camera>();
}

void MountainVisuals::SetMountainVisualsActive(bool value) {
  if (instance) instance->mountainRoot->SetActive(value);
}

void MountainVisuals::Describe(Fields& fields) { REQUIRED_FIELD(mountainRoot); }

void SetEventCameraToMountainCamera::OnStart() {
  canvas = GetComponent<Canvas>();
  if (!canvas || canvas->HasOwnCamera()) return;
  if (Camera* camera = MountainCamera::GetCamera()) return canvas->SetCamera(camera);
  LogError("Did not find an event camera!  Going to look again.");
  // Runs the whole start again, so the search repeats each second until a camera turns up.
  After(kSecondsBetweenCameraSearches, [this] { OnStart(); });
}

void MountainRotator::MoveWithInput() {
  // Dividing by the height makes equal swipes turn equally at any resolution: 54 pixels on a
  // screen 1080 high give 300 * 54 / 1080 = 15 degrees.
  yRotator = sensitivity * InputHandler::GetSmoothTouchMovement().x / Screen::Height();
  doSoftBrake = false;
}

void MountainRotator::FinishedInput() {
  doSoftBrake = true;
  timer = 0;
  // In the frame of release, Drag has already overwritten yRotator with that frame's movement,
  // which may be near zero. The turn last applied gives the coast its speed.
  yRotator = previousYRotator;
}

void MountainRotator::StopRotation() {
  timer = yRotator = previousYRotator = 0;
  doSoftBrake = false;
}

void MountainRotator::Describe(Fields& fields) {
  FIELD(sensitivity);
  FIELD(softBrakeLerp);
  FIELD(idleSpinSpeed);
  FIELD(timerLimit);
}

void MountainRotator::OnStart() {
  if (MainMenu* menu = UIHandler::GetMainMenu()) {
    menu->OnMenuOpenStateChange.Add(this, [this](bool) { StopRotation(); });
  }
  Object()->SetLocalRotation(Euler(0, 90.f * Random().Range(0, 4), 0));
}

void MountainRotator::OnFrame() {
  if (!UIHandler::IsOnlyOpenMenu_MainMenu()) return;
  if (TimescaleManager::IsPaused()) return StopRotation();
  if (doSoftBrake) Brake();
  // Anticlockwise from above, so that the near side follows the finger.
  Object()->Rotate({0, -yRotator, 0});
  if (!doSoftBrake) {
    if (timer > timerLimit) {
      // At the default of 0.05 degrees per frame this is 3 degrees a second at 60 frames a second.
      // The timer stands still while the brake is on, so the wait does not run during the coast.
      yRotator = idleSpinSpeed;
    } else {
      timer += Time::Delta();
    }
  }
  previousYRotator = yRotator;
}

void MountainRotator::Brake() {
  // Each frame removes 5/60 of the speed at 60 frames a second, which alone would never reach
  // zero. The cut-off below ends the coast: from 1 degree per frame it takes 27 frames to fall
  // under 0.1.
  yRotator = Lerp(yRotator, 0.f, softBrakeLerp * Time::Delta());
  if (std::abs(yRotator) >= kSlowestCoast) return;
  yRotator = 0;
  doSoftBrake = false;
}

void InspectorEventCaller::InvokeOnClick(const RaycastHit& hit) {
  OnClick.Raise(hit);
  onClick.Invoke();
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::LightImpact);
  if (soundEffectToPlay) AudioManager::PlaySound(soundEffectToPlay);
}

void InspectorEventCaller::Describe(Fields& fields) {
  FIELD(onClick);
  FIELD(soundEffectToPlay);
}

bool MountainRaycaster::IsListening() const {
  // The check for an instance also keeps Cast from asking for a missing camera and logging an
  // error on each frame.
  return IsActiveAndEnabled() && !TimescaleManager::IsPaused() &&
         UIHandler::IsOnlyOpenMenu_MainMenu() && MountainCamera::instance;
}

InspectorEventCaller* MountainRaycaster::ButtonAt(Vector2 screenPosition) {
  // Anything that the pointer finds at that spot, such as UI in front, hides the 3D button behind
  // it.
  return Pointer::ObjectAt(screenPosition) ? nullptr : ButtonOf(Cast(screenPosition));
}

void MountainRaycaster::SetTouchedObject(InspectorEventCaller* button, Vector2 touchPosition) {
  touchedButton = button;
  touchWhenTouchedButton = touchPosition;
}

Vector2 MountainRaycaster::NormalizeScreenTouch(Vector2 screenPosition) {
  // Each axis is divided by its own size. On a 1080 by 1920 screen, a move of 60 across and 96 up
  // gives (0.056, 0.05), a length of about 0.075, which still counts as a tap.
  return screenPosition / Screen::Size();
}

void MountainRaycaster::Describe(Fields& fields) { FIELD(rayDistance); }

void MountainRaycaster::OnFrame() {
  if (!IsListening()) {
    // Once listening stops, the touch is forgotten, and a new press is needed before dragging
    // works again.
    isHeld = false;
    return;
  }
  const Vector2 position = InputHandler::GetTouchPosition();
  if (InputHandler::IsFirstTouch()) Press(position);
  if (!isHeld) return;
  Drag(position);
  // A touch that a loss of focus takes away just vanishes.
  if (InputHandler::IsLastTouch() || !InputHandler::IsTouching()) Release(position);
}

std::optional<RaycastHit> MountainRaycaster::Cast(Vector2 screenPosition) {
  if (!cam) cam = MountainCamera::GetCamera();
  if (!cam) return std::nullopt;
  const Ray ray = cam->ScreenPointToRay(screenPosition);
  return Physics::Raycast(ray.origin, ray.direction, rayDistance);
}

void MountainRaycaster::Press(Vector2 position) {
  isHeld = !Pointer::ObjectAt(position);
  SetTouchedObject(ButtonAt(position), position);
  if (!mountainRotator) mountainRotator = FindInScene<MountainRotator>();
}

void MountainRaycaster::Drag(Vector2 position) {
  if (mountainRotator) mountainRotator->MoveWithInput();
  // Sliding off onto something that is no button cancels the tap for good, even if the finger
  // comes back.
  if (!ButtonOf(Cast(position))) ClearTouchedObject();
}

void MountainRaycaster::Release(Vector2 position) {
  isHeld = false;
  if (mountainRotator) mountainRotator->FinishedInput();
  const std::optional<RaycastHit> hit = Cast(position);
  const float travel = glm::length(NormalizeScreenTouch(position - touchWhenTouchedButton));
  // The hit can be dereferenced inside, because ButtonOf gives null for an empty hit and
  // touchedButton is not null here.
  if (touchedButton && ButtonOf(hit) == touchedButton && travel < kLongestTap) {
    touchedButton->InvokeOnClick(*hit);
  }
  ClearTouchedObject();
}

}  // namespace tg
