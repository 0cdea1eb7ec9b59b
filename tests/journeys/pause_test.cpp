// A run must not begin behind the player's back.
#include "engine/scene/app.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/ui/menus/ui_handler.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

class LeavingDuringALoadJourney : public MenuJourney {
 protected:
  // Runs before each test body. The load of the game scene gets only half a second, so the lost
  // focus or the absence comes while it is still under way.
  LeavingDuringALoadJourney() {
    SceneHandler::LoadScene(SceneHandler::Scenes::GAME);
    Wait(0.5);
  }
};

TEST_F(LeavingDuringALoadJourney, TheRunBeginsInThePauseMenu) {
  App::SetFocused(false);
  Wait(6);
  EXPECT_TRUE(TimescaleManager::IsPaused());
  EXPECT_TRUE(UIHandler::IsMenuOpen_SettingsMenu());
}

TEST_F(LeavingDuringALoadJourney, TheRunWaitsForTheAwayRewardToBeTaken) {
  Do("away 200");
  Wait(6);
  EXPECT_TRUE(TimescaleManager::IsPaused());
  // Nothing but this press comes between the two checks, so the pause must end through it.
  Press("Thanks");
  EXPECT_FALSE(TimescaleManager::IsPaused());
}

}  // namespace
}  // namespace tg
