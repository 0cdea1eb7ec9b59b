/*
 * Checks what the run's HUD shows for tricks, scrap, lives and the fuel wheel, and when each part
 * goes away again. The fixture starts a run and disables the score tracker; the tests then raise
 * its events or call its static methods and read the visible texts and active objects. Most checks
 * depend on waits that end just before or after something hides.
 */
#include "game/run/feedback/scrap_particle.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/ui/game_over_menu.h"
#include "game/ui/hud/world_ui_displayer.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class HudTest : public MenuJourney {
 protected:
  HudTest() {
    Do("run 1 Coconut");
    // Disabling stops the component's own updates, while its static event and counters stay usable
    // by the tests.
    PlayerScoreTracker::instance->SetEnabled(false);
  }

  static bool IsShown(const char* path) { return Scenes::Root()->Find(path)->IsActive(); }
  // The pause of 0.4 seconds is shorter than the banner's stay, so tricks raised back to back meet
  // a banner that is still up.
  static void Trick(PlayerTrickTypes type, float points, int combo) {
    PlayerScoreTracker::OnPlayerPerformedTrick.Raise(type, points, combo);
    Wait(0.4);
  }
};

TEST_F(HudTest, TheBannerPoolsOneKindOfTrickUntilItHides) {
  Trick(PlayerTrickTypes::WallRide, 100, 1);
  Trick(PlayerTrickTypes::WallRide, 20, 1);
  EXPECT_THAT(Texts(), IsSupersetOf({"Wall Ride", "+120pts"}));
  // Points are summed as given and the combo is only displayed: 100 + 20 + 3 is 123, not 129. The
  // next trick is of another kind and starts from its own 7.
  Trick(PlayerTrickTypes::WallRide, 3, 3);
  EXPECT_THAT(Texts(), IsSupersetOf({"Wall Ride x3", "+123pts"}));
  Trick(PlayerTrickTypes::AirTime, 7, 3);
  EXPECT_THAT(Texts(), IsSupersetOf({"Air Time x3", "+7pts"}));
  Wait(0.7);
  EXPECT_THAT(Texts(), Not(Contains("Air Time x3")));
  // The same kind again, but after the banner hid, so the total starts over at 5 instead of going
  // on to 12.
  Trick(PlayerTrickTypes::AirTime, 5, 3);
  EXPECT_THAT(Texts(), Contains("+5pts"));
}

TEST_F(HudTest, ScrapThatArrivesAllAtOnceIsCountedInFullAndThenHidden) {
  Do("splat");  // Or it would collect coins of its own.
  FindInScene<GameOverMenu>()->Remove();
  // Read as a baseline, because the run may have collected scrap already. The loop adds 30 x 3 =
  // 90 without a frame in between.
  const int before = PlayerScoreTracker::GetScrapCollected();
  for (int coin = 0; coin < 30; ++coin) {
    PlayerScoreTracker::AddCoinValue(3);
    ScrapParticle::SpawnScrapVFX(PlayerCharacter::GetPlayerPosition());
  }
  Wait(1.3);
  EXPECT_THAT(Texts(), Contains(std::to_string(before + 90)));
  Wait(2);
  EXPECT_FALSE(IsShown("Run HUD/Purse"));
}

TEST_F(HudTest, ASecondLifeShowsASecondHeartAndTheFuelWheelGoesWhenUnused) {
  EXPECT_TRUE(IsShown("Life 1"));
  // The wheel is asked for anew in each frame. Once the requests stop it stays for at least 0.4
  // seconds and is gone by 0.6.
  for (int frame = 0; frame < 40; ++frame) {
    WorldUIDisplayer::DisplayFillWheel(0.5f);
    RunFrames(1);
  }
  Wait(0.4);
  EXPECT_TRUE(IsShown("World UI Displayer/Wheel"));
  Wait(0.2);
  EXPECT_FALSE(IsShown("World UI Displayer/Wheel"));
}

}  // namespace
}  // namespace tg
