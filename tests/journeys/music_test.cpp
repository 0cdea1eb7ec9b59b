#include "game/core/audio/audio_manager.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using MusicJourney = GameTest;

std::string MusicName() {
  const auto& music = AudioManager::instance->GetMusicPlaying();
  return music ? music->name : "";
}

TEST_F(MusicJourney, ARunOpensOnItsBiomesLeadInAndCutsToTheTuneWithAWhoop) {
  Do("boot");
  Do("run 6 Apple");
  EXPECT_EQ(MusicName(), "Music_Ice");
  Wait(6);
  EXPECT_EQ(MusicName(), "Music_Gameplay");
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_FruitYeehaw"), 1);
  EXPECT_GT(Audio::StartCount("event:/Effects/SFX_FruitRoll"), 0);
}

}  // namespace
}  // namespace tg
