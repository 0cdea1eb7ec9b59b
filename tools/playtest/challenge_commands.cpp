// Sets the scene for the challenge screen.
#include "game/core/timescale_manager.h"
#include "game/profile/fruit/fruit.h"
#include "game/progression/challenges/challenge_handler.h"
#include "game/run/player_character.h"
#include "game/ui/hud/run_displays.h"
#include "game/ui/menus/ui_handler.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

// `challenges LEVEL P0 P1 P2`, in a run: sets its fruit type's progress and opens the screen.
const PlaytestCommand challenges("challenges", [](Arguments& arguments, Json&) {
  const Fruit* fruit = PlayerCharacter::GetEquippedFruit();
  if (!fruit) throw CommandError("no fruit is equipped");
  ChallengeLevelProgress& progress =
      *ChallengeHandler::GetChallengeInfo(fruit->GetDefinition()->GetFruitType()).progress;
  progress.SetCurrentLevel(static_cast<int>(arguments.Number()), true);
  for (int slot = 0; slot < CHALLENGES_PER_LEVEL; ++slot) {
    progress.SetProgress(slot, static_cast<float>(arguments.Number()));
  }
  TimescaleManager::Pause();
  HealthDisplay::SetRootActive(false);  // As a market does; it frees the back key.
  UIHandler::OpenMenu_ChallengeUpdateMenu();
});

}  // namespace
}  // namespace tg
