// Start-up as a shortcut, and the state of scene loading.
#include "playtest/scene_commands.h"

#include "engine/scene/scenes.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/ui/loading_screen.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

constexpr double kLongestLoad = 90;  // Seconds; start-up may wait on every service in turn.

bool IsSceneShowing() {
  return !Scenes::ActiveName().empty() &&
         Scenes::ActiveName() != SceneHandler::Scenes::INITIALIZATION &&
         !SceneHandler::IsLoading() && LoadingScreen::IsLoadingScreenReady();
}

const PlaytestCommand kBoot("boot", [](Arguments&, Json&) { WaitForScene(); });

const PlaytestReport kSceneReport([](Json& state) {
  state["loading"] = SceneHandler::IsLoading();
  state["paused"] = TimescaleManager::instance && TimescaleManager::IsPaused();
});

}  // namespace

void WaitForScene() {
  if (!Playtest::WaitUntil(&IsSceneShowing, kLongestLoad)) throw CommandError("no scene came up");
}

}  // namespace tg
