// Steering, jumps and tricks, by touches alone.
#include "game/core/timescale_manager.h"
#include "support/slope_test.h"

namespace tg {
namespace {

using enum PlayerTrickTypes;
using testing::ElementsAre;

constexpr float kLane = 5.5f;        // Metres.
constexpr float kWidestGap = 16;     // Metres.
// A hold this long reports a charge of 1 to OnPlayerJump; a tap reports 0.
constexpr double kFullCharge = 0.7;  // Seconds.

class HandlingTest : public SlopeTest, public testing::WithParamInterface<const char*> {};

TEST_P(HandlingTest, CruisesChangesLaneWithAFlickAndClearsTheWidestGap) {
  Roll(GetParam());
  // The speed is read after 15 seconds of rolling, so that it is the cruising speed and not the
  // start.
  Wait(15);
  const float cruise = Speed();
  EXPECT_THAT(cruise, testing::AllOf(testing::Ge(20), testing::Le(35)));

  const Vector3 start = Position();
  Flick({0.5f, 0});
  Wait(0.5 - 8 * Playtest::kFrameSeconds);
  const float sidestep = Position().x - start.x;
  EXPECT_GT(sidestep, kLane);
  Flick({-0.5f, 0});

  HoldAndRelease(kFullCharge);
  const float takeOff = Position().z;
  // Without this wait the fruit could still count as grounded, and the jump would end before it
  // began.
  Wait(0.2);
  float height = 0;
  // The comma expression updates the greatest height on every poll, but only IsGrounded() decides
  // when the wait ends.
  Await([&] { return height = std::max(height, Height()), IsGrounded(); });
  // Requires 1.5 * 16 = 24 m, half as much again as the widest gap.
  EXPECT_GT(Position().z - takeOff, 1.5f * kWidestGap);
  EXPECT_LT(Height(), 1);
  RecordProperty("figures", fmt::format("{:.1f} m/s, {:.1f} m aside, jump {:.0f} x {:.1f} m",
                                        cruise, sidestep, Position().z - takeOff, height));
}

INSTANTIATE_TEST_SUITE_P(EachStyle, HandlingTest,
                         testing::Values("Apple", "Avocado", "Watermelon", "Banana", "Kiwi",
                                         "Grapes"));

class MovesTest : public SlopeTest {
 protected:
  MovesTest() {
    Roll("Apple");
    // Records the charge of each jump, so a test can check both how many there were and how strong
    // they were.
    PlayerCharacter::OnPlayerJump.Add(&Body(), [this](float charge) { jumps.push_back(charge); });
  }

  std::vector<float> jumps;
};

TEST_F(MovesTest, OnlyATapOrAStillFingerJumps) {
  Flick({0.3f, 0});
  EXPECT_THAT(jumps, ElementsAre());

  Playtest::Down(kThumb);
  Playtest::Move({0.9f, 0.3f});
  Playtest::Up();
  Playtest::Tap(kThumb);
  EXPECT_THAT(jumps, ElementsAre(0)) << "a quick touch is a tap; a second one comes too soon";

  // Gives the first jump time to end; a touch that comes too soon after it would not count.
  Wait(1);
  HoldAndRelease(kFullCharge);
  EXPECT_THAT(jumps, ElementsAre(0, 1));
}

TEST_F(MovesTest, ASwipeOrAPauseDropsTheCharge) {
  Playtest::Down(kThumb);
  Wait(0.4);
  ASSERT_TRUE(Body().IsCharging());
  Playtest::Move({0.7f, 0.3f});
  EXPECT_FALSE(Body().IsCharging());

  // The finger is still down after the swipe, and resting again builds a new charge. The pause
  // must then drop that one too, so lifting the finger makes no jump.
  Wait(0.4);
  ASSERT_TRUE(Body().IsCharging());
  TimescaleManager::Pause();
  RunFrames(2);
  EXPECT_FALSE(Body().IsCharging());
  Playtest::Up();
  EXPECT_THAT(jumps, ElementsAre());
}

TEST_F(MovesTest, TheTapThatEndsAPauseIsNoJump) {
  TimescaleManager::Pause();
  Playtest::Down(kThumb);
  TimescaleManager::UnPause();
  Playtest::Up();
  EXPECT_THAT(jumps, ElementsAre());
}

TEST_F(MovesTest, HoldingInTheAirBesideAWallRidesIt) {
  // The wall is 200 long with its centre 90 ahead, so it reaches from 10 behind the fruit to 190
  // ahead. Its near face is 1.5 to the left.
  PutAhead("{layer: Wall, BoxCollider: {size: [1, 20, 200]}}", {-2, 0, 90});
  HoldAndRelease(kFullCharge);
  Flick({-0.3f, 0});
  Playtest::Down(kThumb);
  Wait(1.3);
  ASSERT_TRUE(PlayerCharacter::GetPlayerWallStickStatus().isWallRiding);
  EXPECT_THAT(TrickKinds(), ElementsAre(WallRide));
  EXPECT_GT(PlayerScoreTracker::GetDistanceWallRidden(), 15);
  float points = 0;
  // The points are summed over all the reported tricks, since the whole ride pays 10 for each
  // metre: 15 m would give 150.
  for (const Trick& trick : tricks) points += trick.points;
  EXPECT_NEAR(points, 10 * PlayerScoreTracker::GetDistanceWallRidden(), 0.1f);

  Playtest::Up();
  Wait(0.1);
  // The wall is on the negative x side, so the push goes towards positive x.
  EXPECT_GT(PlayerCharacter::GetPlayerVelocity().x, 3) << "pushed off the wall";
  EXPECT_GT(Health().healthPercentage(), 0.98f) << "a glancing touch does no damage";
}

TEST_F(MovesTest, ALongJumpFromTheGroundLandsAsAGreatJump) {
  // The box is 2 high with its centre at -1, so its top lies at the object's own height. It
  // stretches 20 forward from there, from 5 to 25 ahead.
  PutAhead("{layer: Ground, BoxCollider: {size: [9, 2, 20], center: [0, -1, 10]}}", {0, 0, 5})
      ->SetRotation({});
  HoldAndRelease(kFullCharge);
  Wait(0.1);
  Await(IsGrounded);
  RunFrames(2);
  ASSERT_THAT(TrickKinds(), ElementsAre(AirTime, GreatJump));
  EXPECT_EQ(tricks.back().combo, 2);
  EXPECT_EQ(tricks.back().points, 400);
}

TEST_F(MovesTest, BeingThrownLandsAsAGoodLandingAndTheComboThenEnds) {
  // The second flight must earn the same 200 as the first, which it would not if the combo had
  // carried on.
  for (int flight = 0; flight < 2; ++flight) {
    tricks.clear();
    PutAhead("{use: Launch Pad}", {0, 0, 50});
    // The fruit is on the ground until it reaches the pad, so the wait for a landing may start
    // only after the first trick is reported.
    Await([&] { return !tricks.empty(); });
    Await(IsGrounded);
    RunFrames(2);
    ASSERT_THAT(TrickKinds(), ElementsAre(AirTime, GoodLanding));
    EXPECT_EQ(tricks.back().points, 200);
  }
}

TEST_F(MovesTest, RollingBackUphillCostsNoDistanceAndIsSoonTurnedRound) {
  const float distance = PlayerScoreTracker::GetDistanceTravelled();
  // Sent backwards at 10, the fruit could roll back about 3 m in 0.3 seconds, yet the distance may
  // change by no more than 0.5.
  Body().HardSetVelocity({0, 2.5f, -10});
  Wait(0.3);
  EXPECT_NEAR(PlayerScoreTracker::GetDistanceTravelled(), distance, 0.5f);
  Await([] { return PlayerCharacter::GetPlayerVelocity().z > 0; }, 0.5);
}

}  // namespace
}  // namespace tg
