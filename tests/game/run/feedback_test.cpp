/*
 * Checks what the player hears and sees during a run: looping sounds, trick chimes, the follow
 * camera and the squashing of a model. The tests change something by touch, event or direct call,
 * let time pass, and compare the state then. The waits matter, since these effects start, ease and
 * end over time.
 */
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/timescale_manager.h"
#include "game/run/feedback/mesh_deformers.h"
#include "game/run/follow_player_camera.h"
#include "support/slope_test.h"

namespace tg {
namespace {

using testing::UnorderedElementsAre;

using RunFeedbackTest = SlopeTest;

std::string Loop(const char* effect) { return Assets::Find<SoundEffect>(effect)->GetEventName(); }

// The matchers compare this whole list in any order, so a leftover, missing or doubled loop fails
// the test.
std::vector<std::string> Loops() {
  std::vector<std::string> names;
  for (const auto& sound : AudioManager::instance->GetSoundsPlaying()) names.push_back(sound.name);
  return names;
}

TEST_F(RunFeedbackTest, LoopsFollowTheBodyAndComeBackAfterAPause) {
  Roll("Apple");
  EXPECT_THAT(Loops(), UnorderedElementsAre(Loop("SFX_FruitRoll")));
  // Holding adds the charge loop to the roll; letting go launches the fruit, so both give way to
  // the air loop.
  Playtest::Down(kThumb);
  Wait(0.7);
  EXPECT_THAT(Loops(), UnorderedElementsAre(Loop("SFX_FruitRoll"), Loop("SFX_FruitCharge")));
  Playtest::Up();
  Wait(0.3);
  EXPECT_THAT(Loops(), UnorderedElementsAre(Loop("SFX_FruitAir")));

  Await(IsGrounded);
  Wait(1);
  TimescaleManager::Pause();
  Wait(0.5);
  EXPECT_THAT(Loops(), UnorderedElementsAre());
  TimescaleManager::UnPause();
  RunFrames(2);
  EXPECT_THAT(Loops(), UnorderedElementsAre(Loop("SFX_FruitRoll")));
}

// A trick sounds only when it adds to a combo, and not again while it goes on.
TEST_F(RunFeedbackTest, OnlyAChangeOfTrickWithinACombosChimes) {
  Roll("Apple");
  const auto starts = [](const char* effect) {
    return Audio::StartCount(Assets::Find<SoundEffect>(effect)->GetEventName());
  };
  // The order of the rows matters, since a chime needs a trick different from the one before.
  // GreatJump chimes at combo 2 but not again at 3, WallRide then chimes at the same 3, and a
  // combo of 0 or 1 stays silent.
  const struct {
    PlayerTrickTypes type;
    int combo;
    int chimes;
  } tricks[] = {
      {PlayerTrickTypes::AirTime, 1, 0},   {PlayerTrickTypes::GoodLanding, 0, 0},
      {PlayerTrickTypes::GreatJump, 2, 1}, {PlayerTrickTypes::GreatJump, 3, 0},
      {PlayerTrickTypes::WallRide, 3, 1},  {PlayerTrickTypes::AirTime, 1, 0},
  };
  const int completes = starts("SFX_TrickComplete");
  for (const auto& trick : tricks) {
    const int before = starts("SFX_TrickMultiplier");
    PlayerScoreTracker::OnPlayerPerformedTrick.Raise(trick.type, 10, trick.combo);
    Wait(0.1);
    EXPECT_EQ(starts("SFX_TrickMultiplier") - before, trick.chimes)
        << static_cast<int>(trick.type) << " at a combo of " << trick.combo;
  }
  EXPECT_EQ(starts("SFX_TrickComplete"), completes);
}

TEST_F(RunFeedbackTest, CameraKeepsTheFruitInViewThroughFlicksAndJumps) {
  Roll("Apple");
  const auto watch = [](double seconds) {
    // The condition is checked as time passes and ends the wait at the first failure, so one slip
    // does not flood the output. It lets x range from 0.15 to 0.85 and y from 0.1 to 0.7.
    Playtest::WaitUntil(
        [] {
          const Vector3 seen = FollowPlayerCamera::GetCamera()->WorldToViewportPoint(Position());
          EXPECT_THAT(seen.x, testing::FloatNear(0.5f, 0.35f));
          EXPECT_THAT(seen.y, testing::FloatNear(0.4f, 0.3f));
          return testing::Test::HasFailure();
        },
        seconds);
  };
  Flick({0.6f, 0});
  watch(1);
  Flick({-0.6f, 0});
  HoldAndRelease(0.7);
  watch(2);
}

TEST_F(RunFeedbackTest, HardestShakeIsOverInSixTenthsOfASecond) {
  Roll("Apple");
  // With the character dead the camera comes to rest, so a later change of position comes from the
  // shake.
  PlayerCharacter::KillCharacter();
  Wait(1);
  const Vector3 still = FollowPlayerCamera::GetCameraPosition();
  FollowPlayerCamera::ShakePlayerCamera(100);
  Wait(0.55);
  EXPECT_NE(FollowPlayerCamera::GetCameraPosition(), still);
  Wait(0.1);
  EXPECT_EQ(FollowPlayerCamera::GetCameraPosition(), still);
}

TEST_F(RunFeedbackTest, SquashEasesFromWhereItWasAndSettlesOnItsTarget) {
  SceneObject* model = Spawn("{MeshRenderer: {mesh: apple}, SimpleMeshDeformer: {lerpSpeed: 2}}");
  const auto squashFor = [&](float target, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      model->GetComponent<SimpleMeshDeformer>()->ModifySquish(target);
    }
    return model->GetComponent<MeshRenderer>()->SharedMaterial()->GetFloat("_SquishPower");
  };
  // Sixteen frames cover half the way to 0.8. The single frame with the new target 0.2 must still
  // read 0.4, as the easing restarts from there without a jump.
  EXPECT_NEAR(squashFor(0.8f, 16), 0.4f, 1e-4f);
  EXPECT_NEAR(squashFor(0.2f, 1), 0.4f, 1e-4f);
  EXPECT_FLOAT_EQ(squashFor(0.2f, 50), 0.2f);
}

}  // namespace
}  // namespace tg
