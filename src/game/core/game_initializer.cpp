#include "game/core/game_initializer.h"

#include "engine/scene/app.h"
#include "game/core/game_settings.h"
#include "game/core/input_handler.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/profile/player_profile_handler.h"

namespace tg {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr float kSecondsBeforeLoading = 0.5f;

}  // namespace

REGISTER_COMPONENT(GameInitializer);

void GameInitializer::Describe(Fields& fields) { FIELD(objectsToSpawn); }

void GameInitializer::OnCreated() {
  App::SetTargetFrameRate(kFramesPerSecond);
  App::KeepScreenAwake(true);
  // PENDING: IAPHandler early listener; AnalyticsHandler test user
}

void GameInitializer::OnStart() {
  TimescaleManager::Pause();
  // PENDING: ConsentDialogueHandler, services core, wrapper, ServicesSignInHandler
  TimescaleManager::UnPause();
  StartInit();
}

void GameInitializer::StartInit() {
  if (hasInitStarted) return;
  StopAllRoutines();
  StartRoutine(InitCheckRoutine());
}

Routine GameInitializer::InitCheckRoutine() {
  hasInitStarted = true;
  co_await Seconds(kSecondsBeforeLoading);
  PlayerProfileHandler::InitializePlayerProfile();
  co_await Until(&PlayerProfileHandler::IsInitialized);
  GameSettings::ApplyAllSettings();
  for (const Template* startUpObject : objectsToSpawn) Instantiate(startUpObject);
  co_await HoldStartUpAnimation();
  // PENDING: AnalyticsHandler start with &InitOtherServices
  SceneHandler::LoadScene(sceneToLoad.empty() ? SceneHandler::Scenes::MAINMENU : sceneToLoad);
}

Routine GameInitializer::HoldStartUpAnimation() {
  const bool isFirstStart = PlayerProfileHandler::GetPlayerProfile_DateTimeOfAppLeave().empty();
  for (float timer = 0; timer < START_UP_ANIMATION_TIME; timer += Time::Delta()) {
    if (!isFirstStart && InputHandler::IsLastTouch()) break;
    co_await NextFrame();
  }
}

void GameInitializer::InitOtherServices() {
  // PENDING: AdsHandler, IAPHandler, NotificationHandler
}

}  // namespace tg
