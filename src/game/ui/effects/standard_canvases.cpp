/*
 * Instantiates shared canvases from the templates in one definition asset, and flashes the screen
 * on a hit. The public creators pass a getter to Create, which loads the definition on first use
 * and gives null, after a logged warning, when the asset or the template is missing.
 * ScreenEffector::HitFlash gets its object that way when there is none yet, and reuses it through
 * the shared instance.
 */
#include "game/ui/effects/standard_canvases.h"

#include "engine/ui/image.h"

namespace tg {
namespace {

const Template* WarnIfMissing(const Template* source, const char* warning) {
  if (!source) Log(LogLevel::Warning, warning);
  return source;
}

}  // namespace

void StandardCanvasDefinition::Describe(Fields& fields) {
  FIELD(screenEffectorTemplate);
  FIELD(worldUIDisplayerTemplate);
  FIELD(customRatingPopUpTemplate);
  FIELD(notificationPermissionPopUpTemplate);
}

const Template* StandardCanvasDefinition::GetScreenEffectorTemplate() const {
  return WarnIfMissing(screenEffectorTemplate, "Standard Screen Effector not assigned.");
}

const Template* StandardCanvasDefinition::GetWorldUIDisplayerTemplate() const {
  return WarnIfMissing(worldUIDisplayerTemplate, "Standard World UI Displayer not assigned.");
}

const Template* StandardCanvasDefinition::GetCustomRatingPopUpTemplate() const {
  return WarnIfMissing(customRatingPopUpTemplate, "Custom Rating Popup not assigned");
}

const Template* StandardCanvasDefinition::GetNotificationPermissionPopUpTemplate() const {
  return WarnIfMissing(notificationPermissionPopUpTemplate, "Permission Popup not assigned");
}

void StandardCanvasLoader::Initialize() {
  const auto found = Assets::FindAll<StandardCanvasDefinition>(std::string(loadPath) + "/");
  if (found.empty()) LogWarning("No Standard Canvas Definition has been set up in Resources");
  if (found.size() > 1)
    LogWarning("Multiple Standard Canvas Definitions found, this is not supported");
  // With several definitions, the first one found is used.
  standardCanvasDefinition = found.empty() ? nullptr : found.front();
  // Set even when nothing was found: InitCheck does not search again, it just repeats its warning.
  initialized = true;
}

bool StandardCanvasLoader::InitCheck() {
  if (!initialized) Initialize();
  if (!standardCanvasDefinition) LogWarning("Could not load standard Canvases!");
  return standardCanvasDefinition;
}

SceneObject* StandardCanvasLoader::Create(const Template* (StandardCanvasDefinition::*getTemplate)()
                                              const) {
  // The getter is called on the definition, so InitCheck has to succeed first.
  const Template* source = InitCheck() ? (standardCanvasDefinition->*getTemplate)() : nullptr;
  return source ? Instantiate(source) : nullptr;
}

SceneObject* StandardCanvasLoader::CreateStandardScreenEffector() {
  return Create(&StandardCanvasDefinition::GetScreenEffectorTemplate);
}

SceneObject* StandardCanvasLoader::CreateWorldUIDisplayer() {
  return Create(&StandardCanvasDefinition::GetWorldUIDisplayerTemplate);
}

SceneObject* StandardCanvasLoader::CreateCustomRatingPopUp() {
  return Create(&StandardCanvasDefinition::GetCustomRatingPopUpTemplate);
}

SceneObject* StandardCanvasLoader::CreateNotificationPermissionPopUp() {
  return Create(&StandardCanvasDefinition::GetNotificationPermissionPopUpTemplate);
}

void ScreenEffector::Describe(Fields& fields) { REQUIRED_FIELD(hitFlash); }

void ScreenEffector::OnCreated() {
  // A second effector removes its whole object. HitFlash assigns the instance after creating one,
  // so the first is not taken for a duplicate.
  if (instance) Object()->Destroy();
}

void ScreenEffector::HitFlash() {
  if (!instance) {
    LogInfo("There is no Screen Effector.  Going to create one.");
    instance = ComponentOf<ScreenEffector>(StandardCanvasLoader::CreateStandardScreenEffector());
  }
  // Creation fails without a definition or a template, and the hit then passes without a flash.
  if (!instance) return;
  // A new hit restarts the flash; two routines at once would pull the alpha in different
  // directions.
  instance->StopAllRoutines();
  instance->StartRoutine(instance->Flash());
}

// The steps are per frame, not per second.
Routine ScreenEffector::Flash() {
  constexpr float kPeak = 0.75f;
  constexpr float kStep = 0.75f;
  constexpr float kCloseEnough = 0.05f;
  static constexpr float kTargets[] = {kPeak, 0};
  hitFlash->SetAlpha(0);
  for (float target : kTargets) {
    while (std::abs(hitFlash->GetColor().a - target) > kCloseEnough) {
      // Alpha rises from 0 to 0.5625 and 0.703, then falls from 0.75 to 0.1875 and 0.047: two
      // frames each way until it is within 0.05 of the target.
      hitFlash->SetAlpha(Lerp(hitFlash->GetColor().a, target, kStep));
      co_await NextFrame();
    }
    // Snaps the remainder, or a faint tint would stay on the screen after the flash.
    hitFlash->SetAlpha(target);
  }
}

REGISTER_ASSET(StandardCanvasDefinition);
REGISTER_COMPONENT(ScreenEffector);

}  // namespace tg
