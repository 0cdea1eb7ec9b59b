// Skipping the tutorials, and which stage of one is showing.
#include "playtest/tutorial_commands.h"

#include "game/core/scene_handler.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/saving_handler.h"
#include "game/tutorial/tutorial.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_stage.h"
#include "playtest/playtest.h"
#include "playtest/scene_commands.h"

namespace tg {
namespace {

// Marks the tutorials complete in the profile, ends the running one, saves, and loads the main
// menu. AbandonTutorial has to come before the save, because it lifts the restriction on saving.
// The waits at both ends keep the command from acting during a load, or returning before the menu
// shows.
const PlaytestCommand kSkipTutorials("skip-tutorials", [](Arguments&, Json&) {
  if (!PlayerProfileHandler::IsInitialized()) throw CommandError("boot first");
  WaitForScene();
  PlayerProfileHandler::GetTutorialCompletionProfile().DebugMakeTutorialComplete({});
  AbandonTutorial();
  PlayerProfileHandler::SavePlayerProfile();
  SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
  WaitForScene();
});

const PlaytestReport kTutorialReport([](Json& state) {
  const Tutorial* tutorial = TutorialHandler::GetCurrentTutorial();
  state["tutorial"] = tutorial != nullptr;
  state["lesson"] = tutorial ? tutorial->GetCurrentStage()->Name() : "";
});

}  // namespace

void AbandonTutorial() {
  // With no tutorial running, the saving restriction is left as it is.
  if (!TutorialHandler::IsInTutorial()) return;
  TutorialHandler::DestroyCurrentTutorial();
  SavingHandler::LiftSavingRestriction();
}

}  // namespace tg
