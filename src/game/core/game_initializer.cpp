/*
 * Runs the start-up as a chain in which each step leads to the next: pause and consent dialogue,
 * the two service runtimes, sign-in, the profile and its settings, the spawned objects, the
 * animation, then the other services and the first scene. The static hasInitStarted keeps the
 * later part, from the profile on, from starting again. The dialogue and sign-in callbacks check a
 * Ref to the component before they carry the chain on.
 */
#include "game/core/game_initializer.h"

#include "engine/scene/app.h"
#include "game/core/game_settings.h"
#include "game/core/input_handler.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/ads_handler.h"
#include "game/services/analytics_handler.h"
#include "game/services/consent_dialogue_handler.h"
#include "game/services/iap_handler.h"
#include "game/services/notification_handler.h"
#include "game/services/service_waits.h"
#include "game/services/services_sign_in_handler.h"
#include "platform/platform.h"
#include "platform/service_runtime.h"

namespace tg {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kSecondsBeforeLoading = 0.5f;
constexpr float kLongestRuntimeStart = 10;  // Real seconds.

Routine StartRuntime(void (ServiceRuntime::*start)(std::function<void()>)) {
  // Shared with the callback, which may still come after the time-out has ended this routine and
  // its locals.
  const auto hasStarted = std::make_shared<bool>(false);
  std::invoke(start, *Platform().runtime, OnMainThread([hasStarted] { *hasStarted = true; }));
  // A runtime that has not reported back after 10 seconds is passed over, and the start-up goes
  // on.
  co_await UntilOrTimeOut([&] { return *hasStarted; }, kLongestRuntimeStart);
}

}  // namespace

REGISTER_COMPONENT(GameInitializer);

void GameInitializer::Describe(Fields& fields) { FIELD(objectsToSpawn); }

void GameInitializer::OnCreated() {
  App::SetTargetFrameRate(kFramesPerSecond);
  App::KeepScreenAwake(true);
  IAPHandler::ListenForPreInitPurchases();
  AnalyticsHandler::IsTestUser(false);
}

void GameInitializer::OnStart() {
  TimescaleManager::Pause();
  ConsentDialogueHandler::ShowStartUpDialogueIfNotSet([self = Ref<GameInitializer>(this)] {
    // Stands outside the check on self, so that time runs again even if the component is gone.
    TimescaleManager::UnPause();
    if (self) self->StartRoutine(self->StartServices());
  });
}

Routine GameInitializer::StartServices() {
  co_await StartRuntime(&ServiceRuntime::StartCore);
  LogInfo("The services core has started.");
  co_await StartRuntime(&ServiceRuntime::StartWrapper);
  SignInThenStart();
}

void GameInitializer::SignInThenStart() {
  // After an earlier failed sign-in, the start-up goes on without another attempt.
  if (ServicesSignInHandler::HasFailedSignInBefore()) return StartInit();
  ServicesSignInHandler::SignIn([self = Ref<GameInitializer>(this)] {
    if (self) self->StartInit();
  });
}

void GameInitializer::StartInit() {
  if (hasInitStarted) return;
  // Must come before StartRoutine, or it would stop the new routine as well.
  StopAllRoutines();
  StartRoutine(InitCheckRoutine());
}

Routine GameInitializer::InitCheckRoutine() {
  hasInitStarted = true;
  co_await Seconds(kSecondsBeforeLoading);
  PlayerProfileHandler::InitializePlayerProfile();
  co_await Until(&PlayerProfileHandler::IsInitialized);
  // The settings are saved inside the profile, so they are applied only once that is initialized.
  GameSettings::ApplyAllSettings();
  for (const Template* startUpObject : objectsToSpawn) Instantiate(startUpObject);
  co_await HoldStartUpAnimation();
  AnalyticsHandler::InitAnalyticsAndMessaging(InitOtherServices);
  SceneHandler::LoadScene(sceneToLoad.empty() ? SceneHandler::Scenes::MAINMENU : sceneToLoad);
}

Routine GameInitializer::HoldStartUpAnimation() {
  // An empty leave time counts as a first start, which plays the whole 6.7 seconds; on later
  // starts a touch ends the wait early.
  const bool isFirstStart = PlayerProfileHandler::GetPlayerProfile_DateTimeOfAppLeave().empty();
  for (float timer = 0; timer < START_UP_ANIMATION_TIME; timer += Time::Delta()) {
    if (!isFirstStart && InputHandler::IsLastTouch()) break;
    co_await NextFrame();
  }
}

void GameInitializer::InitOtherServices() {
  AdsHandler::Initialize();
  IAPHandler::Initialize();
  NotificationHandler::Initialize();
}

}  // namespace tg
