/*
 * Drives AudioManager against a loopback device and judges the outcome mainly by the loudness of
 * the mix. The fixture hands the device to Audio and keeps a bare pointer to it. Listen steps the
 * game by one frame and then mixes one frame's worth of samples, so game time and sound time
 * advance together. Tests change something, often let it settle with SettledLevel, and compare the
 * level with kSilence or an earlier one; others read group volumes, start counts or the decoded
 * clips directly.
 */
#include "engine/audio/audio_device.h"
#include "engine/audio/ogg.h"
#include "game/core/audio/sound_effect.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {
 protected:
  AudioTest() {
    auto opened = AudioDevice::OpenLoopback();
    // The pointer has to be taken before the move, which leaves opened empty; from then on the
    // device is no longer owned here.
    device = opened.get();
    Audio::SetDevice(std::move(opened));
    AudioManager::InstanceCheck();
  }

  // The root mean square of the left and the right channel.
  Vector2 Listen(double seconds) {
    Vector2 sum{0};
    float count = 0;
    // Half a second gives 30 rounds; a part of a frame is rounded up to a whole one.
    for (int frame = 0; frame < seconds * 60; ++frame) {
      RunFrames(1);
      const std::vector<float> mix = device->Mix(AudioDevice::kLoopbackRate / 60);
      // The samples of the two channels alternate, left first, so even indices add to x and odd
      // ones to y.
      for (size_t i = 0; i < mix.size(); ++i) sum[i % 2] += mix[i] * mix[i];
      count += static_cast<float>(mix.size()) / 2;  // frames of two channels
    }
    return glm::sqrt(sum / count);
  }
  float SettledLevel() {
    // The first second is thrown away, so that a fade under way can end before the half second
    // that is measured.
    Listen(1);
    return Listen(0.5).x;
  }

  static const SoundEffect* Effect(const char* name) { return Assets::Find<SoundEffect>(name); }
  static const MusicReference* Music(const char* name) {
    return Assets::Find<MusicReference>(name);
  }

  static constexpr float kSilence = 1e-4f;
  AudioDevice* device;
};

TEST_F(AudioTest, ALoopFollowsItsObjectFromEarToEar) {
  SceneObject* car = Spawn("position: [15, 0, 0]");
  AudioManager::PlaySound(Effect("SFX_CarRoll"), car);
  Vector2 heard = Listen(0.5);
  EXPECT_GT(heard.y, heard.x * 2);
  car->SetPosition({-15, 0, 0});
  heard = Listen(0.5);
  EXPECT_GT(heard.x, heard.y * 2);
}

TEST_F(AudioTest, TheRollFollowsSpeedAndEachStopEndsOneLoop) {
  const SoundEffect* roll = Effect("SFX_FruitRoll");
  const auto levelAt = [&](float speed) {
    AudioManager::Set_SoundParameterValue(roll->GetEventName(), roll->GetParameterName(), speed);
    return SettledLevel();
  };
  AudioManager::PlaySound(roll);
  EXPECT_GT(levelAt(1), levelAt(0.1f) * 3);
  AudioManager::Set_SoundParameterValue(roll->GetEventName(), "Mood", 1);
  EXPECT_THAT(TakeErrors(), ElementsAre("Mood parameter not found on " + roll->GetEventName() +
                                        " event instance"));

  // The loop started at the top of the test is still running, so this makes two; stopping one must
  // leave the other audible.
  AudioManager::PlaySound(roll);
  AudioManager::StopSound(roll);
  EXPECT_GT(SettledLevel(), kSilence);
  AudioManager::StopAllSoundEffects();
  EXPECT_LT(SettledLevel(), kSilence);
}

TEST_F(AudioTest, MusicSwitchedOffStaysSilentThroughAMuffleFade) {
  AudioManager::PlayMusic(Music("Music_Menu"));
  EXPECT_GT(SettledLevel(), 0.01f);
  AudioManager::MuffleSound();
  // Six frames in, the muffle is still fading when the music is switched off, so the rest of the
  // fade must not bring the music back.
  Listen(0.1);
  AudioManager::SetMusicOnOff(false);
  EXPECT_LT(SettledLevel(), kSilence);
  EXPECT_FLOAT_EQ(Audio::GetGroup("vca:/Sound Effects").GetVolume(), 0.4f);
  EXPECT_FLOAT_EQ(Audio::GetGroup("vca:/UI").GetVolume(), 1);
  AudioManager::UnMuffleSound();
  EXPECT_LT(SettledLevel(), kSilence);
}

// Thrown off and on under an open panel, each group comes back to the panel's level, whether the
// muffle has settled or is still falling, and rises with the rest when the panel closes.
TEST_F(AudioTest, AGroupSwitchedBackOnUnderAMuffleJoinsIt) {
  const VolumeGroup music = Audio::GetGroup(AudioManager::MUSIC_VCA_PATH);
  const VolumeGroup effects = Audio::GetGroup(AudioManager::SFX_VCA_PATH);
  const struct {
    void (*flip)(bool);
    const VolumeGroup& flipped;
    const VolumeGroup& other;
  } switches[] = {{AudioManager::SetMusicOnOff, music, effects},
                  {AudioManager::SetSoundEffectsOnoff, effects, music}};
  for (const auto& group : switches) {
    for (const int framesIntoTheMuffle : {30, 6}) {
      SCOPED_TRACE(framesIntoTheMuffle);
      AudioManager::MuffleSound();
      RunFrames(framesIntoTheMuffle);
      // No frame runs between off and on, so the group must have the level of the other one at
      // once, not after a later update.
      group.flip(false);
      group.flip(true);
      EXPECT_FLOAT_EQ(group.flipped.GetVolume(), group.other.GetVolume());
      RunFrames(30);
      EXPECT_FLOAT_EQ(group.flipped.GetVolume(), AudioManager::audioMuffleLevel);

      AudioManager::UnMuffleSound();
      float before = group.flipped.GetVolume();
      for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        // The level may stand still or rise from frame to frame, but a dip fails even if the final
        // level is right.
        EXPECT_GE(group.flipped.GetVolume(), before) << "frame " << frame;
        before = group.flipped.GetVolume();
      }
      EXPECT_FLOAT_EQ(before, AudioManager::audioMasterLevel);
    }
  }
  EXPECT_FLOAT_EQ(Audio::GetGroup(AudioManager::UI_VCA_PATH).GetVolume(), 1);
}

TEST_F(AudioTest, MusicPlaysOnThroughItsIntroAndItsLoopWithoutRestarting) {
  AudioManager::PlayMusic(Music("Music_Meadow"));
  // The 150 windows of half a second cover 75 seconds, so a stretch of silence is caught and
  // reported with its second.
  for (int i = 0; i < 75 * 2; ++i) ASSERT_GT(Listen(0.5).x, 0.004f) << "after " << i / 2 << " s";
  // Asking for the piece that is already playing must leave it alone, so the count of starts stays
  // at 1.
  AudioManager::PlayMusic(Music("Music_Meadow"));
  EXPECT_EQ(Audio::StartCount(Music("Music_Meadow")->GetEventName()), 1);
}

// The meadow's tune is in 4/4 at 144 beats a minute: its lead-in is 2 bars, and its first phrase
// 8 more. Ended during that phrase, it plays on and falls silent as the phrase ends.
TEST_F(AudioTest, MusicEndedByItsParameterPlaysOnToTheEndOfThePhrase) {
  constexpr double kBar = 4 * 60.0 / 144;
  AudioManager::PlayMusic(Music("Music_Meadow"));
  // A bar lasts 1.67 s and the phrase ends with bar 10. The end is requested after bar 4, the tune
  // must still sound between bars 9.3 and 9.5, and the last skip leads to 0.1 s past bar 10.
  Listen(4 * kBar);
  AudioManager::Set_MusicParameterValue("Gameplay Music", "EndTrigger", 1);
  AudioManager::StopMusic();
  Listen(9.3 * kBar - 4 * kBar);
  EXPECT_GT(Listen(0.2 * kBar).x, 0.01f);
  Listen(0.5 * kBar + 0.1);
  EXPECT_LT(Listen(0.5).x, kSilence);
}

// The run's lead-in goes on into its tune; when the fruit lands, the run's tune takes over where
// the music is, be it still in the lead-in, just past it, or deep in the first phrase, and the
// mix is the same as if nothing had happened.
TEST_F(AudioTest, TheRunsTuneTakesOverFromTheLeadInWithoutStartingAgain) {
  constexpr double kFrame = 1.0 / 60;
  const auto levels = [&](double seconds, double landing) {
    std::vector<float> heard;
    AudioManager::PlayMusic(Music("Music_Meadow"));
    for (double time = 0; time < seconds; time += kFrame) {
      // Adding up kFrame gathers rounding errors, so a moment is matched to within half a frame,
      // which still picks a single frame. The ending is requested 0.2 s ahead of the landing, so
      // the takeover meets music that is already due to stop.
      if (std::abs(time - (landing - 0.2)) < kFrame / 2) {
        AudioManager::Set_MusicParameterValue("Gameplay Music", "EndTrigger", 1);
        AudioManager::StopMusic();
      }
      if (std::abs(time - landing) < kFrame / 2) {
        AudioManager::PlayMusic(Music("Music_Gameplay"));
        AudioManager::Set_MusicParameterValue("Gameplay Music", "MidRun", 1);
      }
      heard.push_back(Listen(kFrame).x);
    }
    // The take ends in proven silence, so that nothing of it is left in the levels of the next
    // one.
    AudioManager::StopMusic();
    EXPECT_LT(SettledLevel(), kSilence);
    return heard;
  };
  constexpr double kLength = 18;
  // A landing at 36 s lies beyond the 18 s that are played, so this take runs undisturbed and is
  // the measure for the others.
  const std::vector<float> alone = levels(kLength, kLength * 2);
  // The lead-in ends at 3.33 s and the first phrase at 16.67 s, so these landings fall before that
  // first seam, just after it and late in the phrase.
  for (const double landing : {3.0, 3.5, 14.5}) {
    SCOPED_TRACE(landing);
    const std::vector<float> taken = levels(kLength, landing);
    for (size_t frame = 0; frame < alone.size(); ++frame) {
      // The leeway is 2% of the level; the added 1e-5 keeps nearly silent frames from having to
      // match exactly.
      ASSERT_NEAR(taken[frame], alone[frame], alone[frame] * 0.02f + 1e-5f)
          << "at " << static_cast<double>(frame) * kFrame << " s";
    }
  }
}

TEST_F(AudioTest, MusicStaysInMemoryOnlyWhilePlayedAndPlaysAgainFromItsBundle) {
  const AudioEvent* meadow = Assets::Find<AudioEvent>(Music("Music_Meadow")->GetEventName());
  ASSERT_TRUE(meadow);
  const AudioClip& loop = *meadow->layers.front().clip;
  // A weak pointer watches the data without keeping it, so it expires at once unless something
  // else holds the data.
  const std::weak_ptr<const std::string> unplayed = loop.Ogg();
  EXPECT_TRUE(unplayed.expired());
  const std::weak_ptr<const std::string> effect =
      Assets::Find<AudioEvent>(Effect("SFX_FruitRoll")->GetEventName())->layers.front().clip->Ogg();
  EXPECT_FALSE(effect.expired()) << "a short clip stays";
  // The second round shows that music dropped from memory after the first can be loaded again.
  for (int time = 0; time < 2; ++time) {
    AudioManager::PlayMusic(Music("Music_Meadow"));
    EXPECT_GT(Listen(1).x, 0.004f);
    const std::weak_ptr<const std::string> playing = loop.Ogg();
    EXPECT_FALSE(playing.expired());
    EXPECT_GT(playing.lock()->size(), 256u * 1024);
    AudioManager::StopMusic();
    EXPECT_LT(SettledLevel(), kSilence);
    EXPECT_TRUE(playing.expired());
  }
}

TEST_F(AudioTest, NothingClipsAndEveryLoopJoinsWithoutAClick) {
  for (const AudioEvent* event : Assets::FindAll<AudioEvent>()) {
    SCOPED_TRACE(event->Name());
    const std::shared_ptr<const std::string> ogg = event->layers.front().clip->Ogg();
    OggReader reader(BytesOf(*ogg));
    const std::vector<int16_t> samples = reader.Read(reader.FrameCount());
    const size_t stride = reader.Channels();
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The negation is done in int, so a lowest sample of -32768 becomes 32768 instead of
    // overflowing.
    EXPECT_LT(std::max<int>(-lowest, highest), 32000);
    EXPECT_GT(highest, 1000);
    if (event->streamed) {
      EXPECT_GE(reader.FrameCount(), 45u * reader.SampleRate());
    }
    if (!event->loops) continue;
    // The largest step between neighbouring samples of one channel, near the start and the end of
    // the clip, tells how fast the sound moves around the seam. The floor of 50 keeps a quiet clip
    // from failing over a tiny jump.
    int steepestNearby = 50;
    for (size_t i = stride; i < 400; ++i) {
      const size_t j = samples.size() - i;
      steepestNearby = std::max({steepestNearby, std::abs(samples[i] - samples[i - stride]),
                                 std::abs(samples[j] - samples[j - stride])});
    }
    // The jump goes from the last frame's first channel to the first sample. With a steepest step
    // of 200 nearby, it may be up to 300.
    EXPECT_LE(std::abs(samples.front() - samples[samples.size() - stride]), steepestNearby * 1.5);
  }
}

}  // namespace
}  // namespace tg
