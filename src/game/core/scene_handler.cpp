/*
 * Runs one scene load at a time as a routine on a handler that is kept across scenes. The routine
 * waits for the loading screen, announces the load, gives the cover a second, then loads and
 * activates the scene and announces completion. The scene queries compare the active scene's name.
 */
#include "game/core/scene_handler.h"

#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "game/level/level_generator.h"
#include "game/ui/loading_screen.h"

namespace tg {
namespace {

constexpr float kSecondsToCoverTheScreen = 1;

}  // namespace

void SceneHandler::LoadScene(const std::string& sceneName) {
  if (IsLoading()) {
    return LogWarning("[SceneHandler] There is currently a scene loading.  Ignoring this request.");
  }
  // The handler has to outlive the scene being left, because the routine runs on it.
  SceneHandler* handler = EnsureKeptInstance("Scene Handler");
  handler->loadingCo = handler->StartRoutine(handler->Load(sceneName));
}

void SceneHandler::ReloadScene() { LoadScene(tg::Scenes::ActiveName()); }

bool SceneHandler::IsLoading() { return instance && instance->loadingCo.IsRunning(); }

bool SceneHandler::IsGameplayScene() {
  const std::string& name = tg::Scenes::ActiveName();
  return name == Scenes::GAME || name == Scenes::TUTORIAL || name == Scenes::ZUZOROZOVU;
}

bool SceneHandler::IsZuzoRozovu() { return tg::Scenes::ActiveName() == Scenes::ZUZOROZOVU; }

bool SceneHandler::IsValidSceneForOutOfGameRewarder() {
  return tg::Scenes::ActiveName() != Scenes::INITIALIZATION;
}

bool SceneHandler::IsValidForZuzoRozovu() { return tg::Scenes::ActiveName() == Scenes::MAINMENU; }

// The name is taken by value because the routine goes on after the caller's string may be gone.
Routine SceneHandler::Load(std::string sceneName) {
  co_await Until(&LoadingScreen::IsLoadingScreenReady);
  OnSceneLoadBegin.Raise();
  co_await RealSeconds(kSecondsToCoverTheScreen);

  if (tg::Scenes::Load(sceneName, /*holdActivation=*/true)) {
    co_await Until([] { return tg::Scenes::Progress() >= tg::Scenes::kReadyProgress; });
    tg::Scenes::AllowActivation();
    co_await Until([] { return !tg::Scenes::IsLoading(); });
    // The new scene is active by now, so this asks about the scene just loaded, not the one left.
    if (IsGameplayScene()) co_await Until(&LevelGenerator::IsLevelLoaded);
    tg::Scenes::ReleaseUnusedMemory();
    // The run's counters show icons within a second of it: the next frame, still behind the
    // cover, uploads them.
    Text::PrepareIcons(*tg::Scenes::Root());
  }
  // Raised even if the load did not start, so what listeners began at OnSceneLoadBegin still ends.
  OnSceneLoadComplete.Raise();
}

}  // namespace tg
