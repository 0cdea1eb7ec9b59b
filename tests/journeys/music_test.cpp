/*
 * Checks which music and loops play as the game goes from title to menu, into a run and through a
 * pause. The tests read the current music and the playing sounds from AudioManager.
 * Audio::StartCount adds what a name cannot tell: how often a sound was started.
 */
#include "engine/scene/scenes.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using MusicJourney = GameTest;

// Gives an empty name when no music plays, so a comparison fails with a readable message instead
// of following a null.
std::string MusicName() {
  const auto& music = AudioManager::instance->GetMusicPlaying();
  return music ? music->name : "";
}

TEST_F(MusicJourney, ARunOpensOnItsBiomesLeadInAndCutsToTheTuneWithAWhoop) {
  Do("boot");
  Do("skip-tutorials");
  Do("run 6 Apple");
  EXPECT_EQ(MusicName(), "Music_Ice");
  Wait(6);
  EXPECT_EQ(MusicName(), "Music_Gameplay");
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_FruitYeehaw"), 1);
  EXPECT_GT(Audio::StartCount("event:/Effects/SFX_FruitRoll"), 0);
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_TrickComplete"), 0) << "only a combo chimes";
}

TEST_F(MusicJourney, TheMenusTuneFollowsTheJingleUnderTheTitleAndCarriesOnIntoTheMenu) {
  Wait(4);
  ASSERT_EQ(Scenes::ActiveName(), SceneHandler::Scenes::INITIALIZATION);
  EXPECT_EQ(MusicName(), "Music_Menu");
  Do("boot");
  Wait(1);
  EXPECT_EQ(MusicName(), "Music_Menu");
  // One start in all proves that the tune carried on across the change of scene and was not begun
  // again.
  EXPECT_EQ(Audio::StartCount("event:/Music/Music_Menu"), 1);
}

TEST_F(MusicJourney, TheMenusAmbienceComesBackAfterAPause) {
  Do("boot");
  Do("skip-tutorials");
  Wait(1);
  EXPECT_EQ(MusicName(), "Music_Menu");
  const size_t loops = AudioManager::instance->GetSoundsPlaying().size();
  // With no loops before the pause, the comparison at the end would hold for silence too.
  ASSERT_GT(loops, 0u);
  TimescaleManager::Pause();
  Wait(1);
  EXPECT_THAT(AudioManager::instance->GetSoundsPlaying(), testing::IsEmpty());
  TimescaleManager::UnPause();
  Wait(1);
  EXPECT_EQ(AudioManager::instance->GetSoundsPlaying().size(), loops);
}

}  // namespace
}  // namespace tg
