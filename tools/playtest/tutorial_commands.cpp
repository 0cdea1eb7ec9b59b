// Skipping the tutorials, and whether one is running.
#include "game/core/scene_handler.h"
#include "game/profile/player_profile_handler.h"
#include "game/tutorial/tutorial_completion_profile.h"
#include "playtest/playtest.h"
#include "playtest/scene_commands.h"

namespace tg {
namespace {

const PlaytestCommand kSkipTutorials("skip-tutorials", [](Arguments&, Json&) {
  if (!PlayerProfileHandler::IsInitialized()) throw CommandError("boot first");
  WaitForScene();
  PlayerProfileHandler::GetTutorialCompletionProfile().DebugMakeTutorialComplete({});
  // PENDING: end the running tutorial (TutorialHandler)
  PlayerProfileHandler::SavePlayerProfile();
  SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
  WaitForScene();
});

const PlaytestReport kTutorialReport([](Json& state) {
  state["tutorial"] = false;  // PENDING: TutorialHandler::IsInTutorial();
});

}  // namespace
}  // namespace tg
