// What the player hears from the fruit and from the controls, played by touch and the back key.
#include "game/core/audio/sound_effect.h"
#include "game/core/timescale_manager.h"
#include "game/run/character_health.h"
#include "game/run/characters/character.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"
#include "support/menu_journey.h"

namespace tg {
namespace {

using SoundJourney = MenuJourney;

const SoundEffect& Effect(const char* name) { return *Assets::Find<SoundEffect>(name); }
int Starts(const char* name) { return Audio::StartCount(Effect(name).GetEventName()); }

bool IsWarned() {
  const RollingMovement* body = PlayerCharacter::GetCharacter()->GetLeadBody();
  return AudioManager::IsTracking(&Effect("SFX_FruitLowHealth"), body->Object());
}

// A pause and the market both stop every loop; the warning of a fruit still low comes back.
TEST_F(SoundJourney, AFruitStillLowIsWarnedAgainAfterAPauseOrRollingOn) {
  const struct {
    const char* name;
    std::function<void()> stopTheLoops;
  } breaks[] = {
      {"a pause",
       [] {
         TimescaleManager::Pause();
         Wait(0.5);
         TimescaleManager::UnPause();
       }},
      {"rolling on",
       [] {
         Play({"warp 6.6 100 Market On The Right", "wait 3", "press Roll On"});
       }},
  };
  for (const auto& pause : breaks) {
    SCOPED_TRACE(pause.name);
    Do("run 1 Apple");
    Wait(2);
    CharacterHealth& health =
        *PlayerCharacter::GetCharacter()->GetLeadBody()->GetComponent<CharacterHealth>();
    health.DoDamage(health.GetCharacterHealthInfo().maxHealth * 0.85f);
    Wait(0.1);
    EXPECT_TRUE(IsWarned());
    pause.stopTheLoops();
    EXPECT_FALSE(TimescaleManager::IsPaused());
    Wait(0.2);
    EXPECT_TRUE(IsWarned());
  }
}

// Each control clicks as its kind does elsewhere: a button as a button, the back key as the
// on-screen back arrow.
TEST_F(SoundJourney, EveryControlThatLeadsOnSounds) {
  Visit("Book");
  int backs = Starts("SFX_ButtonBack");
  Press("Back");
  EXPECT_EQ(Starts("SFX_ButtonBack"), backs + 1) << "the back arrow";
  for (const char* place : {"Book", "Garage"}) {
    Visit(place);
    backs = Starts("SFX_ButtonBack");
    Back();
    EXPECT_EQ(Starts("SFX_ButtonBack"), backs + 1) << "the back key leaving the " << place;
  }

  Do("run 1 Apple");
  Play({"autoplay 90 sell", "wait 2"});
  Press("Sell");
  Wait(2);
  int clicks = Starts("SFX_ButtonClick");
  Press("Continue");
  EXPECT_EQ(Starts("SFX_ButtonClick"), clicks + 1) << "after the sale";
  Wait(3);
  while (CanPress("Collect")) Press("Collect");
  Wait(5);
  clicks = Starts("SFX_ButtonClick");
  Press("Continue");
  EXPECT_EQ(Starts("SFX_ButtonClick"), clicks + 1) << "after the challenges";
}

}  // namespace
}  // namespace tg
