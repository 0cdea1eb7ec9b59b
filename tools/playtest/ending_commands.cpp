// Ends the run's fruit at once, to set the scene for the game-over screen.
#include "game/run/player_character.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

const PlaytestCommand kSplat("splat", [](Arguments&, Json&) {
  if (PlayerCharacter::IsPlayerDead()) throw CommandError("there is no living fruit");
  PlayerCharacter::GiveUpCharacter();
});

}  // namespace
}  // namespace tg
