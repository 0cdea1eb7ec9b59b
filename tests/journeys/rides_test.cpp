// Cars and gliders, by touches alone.
#include "engine/effects/animator.h"
#include "game/core/audio/audio_manager.h"
#include "game/run/character_health.h"
#include "game/run/mounts/mount_base.h"
#include "game/run/pickups/market_entry_point.h"
#include "support/slope_test.h"

namespace tg {
namespace {

class RideTest : public SlopeTest {
 protected:
  // Needs a fruit that already rolls, since it is carried into the mount put 10 ahead. The wait
  // ends with the first body aboard, so the rest of a flock may still be on its way. The returned
  // reference turns false once the mount is destroyed, which the tests use to see it gone.
  static Ref<SceneObject> Board(const std::string& mount, float height = 0.7f) {
    Ref<SceneObject> object = PutAhead("{use: " + mount + "}", {0, height, 10});
    Await([] {
      return std::ranges::any_of(Fruit().GetBodies(), [](RollingMovement* body) {
        return body && body->HasVehicleReference();
      });
    });
    RunFrames(1);
    return object;
  }

  // A deflection of 1 holds the finger 0.2 to the right of kThumb for the given time, and a
  // negative one holds it to the left.
  static void Steer(float deflection, double seconds) {
    Playtest::Down(kThumb);
    Playtest::Move(kThumb + Vector2(0.2f * deflection, 0));
    Wait(seconds);
    // Lifting a still finger would jump off.
    Playtest::Move(kThumb);
    Playtest::Up();
  }
};

// The height is where the mount is put, the speed is met within 3, and the fuel is the length of
// the ride in seconds, met within 0.1.
struct MountCase {
  const char* name;
  float height;
  float speed;
  float fuel;
};

void PrintTo(const MountCase& mount, std::ostream* out) { *out << mount.name; }

// RideTest is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class EveryMountTest : public RideTest, public testing::WithParamInterface<MountCase> {};

TEST_P(EveryMountTest, ReachesItsSpeedSteersAndIsWreckedWhenItsFuelIsGone) {
  Roll("Apple");
  const Ref<SceneObject> mount = Board(GetParam().name, GetParam().height);
  const float boarded = Time::Now();
  const float health = Health().currentHealth;
  // The waits and the steering take 2.5 + 0.4 + 0.5 = 3.4 seconds, which must stay below the
  // shortest fuel in the table, the Paper Plane's 4.5.
  Wait(2.5);
  EXPECT_NEAR(Speed(), GetParam().speed, 3);
  const float x = Position().x;
  Steer(1, 0.4);
  Wait(0.5);
  EXPECT_GT(Position().x - x, 3);
  // An upward part above 0.8 means a tilt of less than about 37 degrees after the turn.
  EXPECT_GT(mount->Up().y, 0.8f);

  // The limit of 20 seconds exceeds the longest fuel, 18, so a late end shows up in the comparison
  // of times below.
  Await([] { return !IsMounted(); }, 20);
  EXPECT_NEAR(Time::Now() - boarded, GetParam().fuel, 0.1f);
  EXPECT_NEAR(Health().currentHealth, health, 0.01f) << "a ride costs no freshness";
  EXPECT_GT(PlayerCharacter::GetPlayerVelocity().z, 20) << "still heading downhill";
  EXPECT_THAT(TrickKinds(), testing::Contains(PlayerTrickTypes::MountCombo));
  RunFrames(1);
  EXPECT_FALSE(mount);
}

INSTANTIATE_TEST_SUITE_P(
    Mounts, EveryMountTest,
    testing::Values(MountCase{"Crate Cart", 0.7f, 33, 8}, MountCase{"Tractor", 0.7f, 30, 14},
                    MountCase{"Monster Truck", 0.7f, 39, 18}, MountCase{"Rocket Car", 0.7f, 46, 14},
                    MountCase{"Paper Plane", 1.5f, 33, 4.5f}, MountCase{"Jet", 1.5f, 46, 6.5f},
                    MountCase{"UFO", 1.5f, 42, 10}));

TEST_F(RideTest, CarSmashesObstaclesUnharmedIgnoresOtherMountsAndIsLeftByAJump) {
  Roll("Apple");
  const Ref<SceneObject> car = Board("Crate Cart");
  // The bush is looked at again after the crash, so the test counts on its being switched off and
  // not destroyed.
  const SceneObject* bush = PutAhead("{use: Meadow Thornbush}", {0, 0, 20});
  PutAhead("{use: Paper Plane}", {0, 2.5f, 25});
  Wait(0.95);
  EXPECT_FALSE(bush->IsActive());
  EXPECT_EQ(Health().healthPercentage(), 1);
  EXPECT_EQ(Body().GetMount()->Object(), car.Get());
  EXPECT_EQ(PlayerScoreTracker::GetMountsEntered(), 1);

  // A short touch must leave the rider aboard, while the 0.9 second hold below charges the jump
  // that ends the ride.
  Playtest::Tap(kThumb);
  EXPECT_TRUE(IsMounted()) << "a tap is no charge";
  HoldAndRelease(0.9);
  EXPECT_FALSE(IsMounted());
  Flick({0.4f, 0});
  Wait(3.1);
  EXPECT_FALSE(car);
}

TEST_F(RideTest, GliderThatIsPushedIntoTheGroundBreaks) {
  Roll("Apple");
  const Ref<SceneObject> glider = Board("Hang Glider", 1.5f);
  // The finger is never lifted, so the push lasts until the glider is gone or 5 seconds have
  // passed.
  Playtest::Down({0.5f, 0.6f});
  Playtest::Move({0.5f, 0.4f});
  Await([&] { return !glider; }, 5);
  EXPECT_LT(Height(), 2);
  EXPECT_FALSE(IsMounted());
}

TEST_F(RideTest, FlockBoardsTogetherAndRollsOnTogether) {
  Roll("Grapes");
  Board("Crate Cart");
  // Board returns at the first grape aboard, and these two seconds let the others catch up before
  // the distances are measured.
  Wait(2);
  for (const RollingMovement* body : Fruit().GetBodies()) {
    EXPECT_LT(glm::distance(body->GetPosition(), Body().GetPosition()), 2.5f)
        << "three frames behind at most";
  }
  HoldAndRelease(0.7);
  Wait(3);
  EXPECT_EQ(LivingBodies(), 5);
  for (const RollingMovement* body : Fruit().GetBodies()) {
    EXPECT_FALSE(body->IsInMount());
    EXPECT_GT(body->GetVelocity().z, 20);
  }
}

TEST_F(RideTest, DyingOnAMountEndsTheRideForTheRevivedFruit) {
  Roll("Apple");
  Board("Crate Cart");
  Wait(1);
  const Vector3 place = Position();
  PlayerCharacter::KillCharacter();
  Wait(1);
  PlayerCharacter::SpawnCharacterAtPosition(place);
  // Cleared only after the respawn, so that a combo counted at the death is left out and just the
  // revived fruit's tricks are checked.
  tricks.clear();
  Wait(2);
  EXPECT_THAT(TrickKinds(), testing::Not(testing::Contains(PlayerTrickTypes::MountCombo)));
}

TEST_F(RideTest, CarLeftByADyingBodyFallsSilentThoughTheFruitRollsOn) {
  Roll("Coconut");
  Board("Crate Cart");
  const auto warns = [] {
    return std::ranges::count_if(AudioManager::instance->GetSoundsPlaying(), [](const auto& sound) {
      return sound.name.ends_with("SFX_MountWarning");
    });
  };
  // The warning comes before the fuel runs out, and a Crate Cart has 8 seconds of it, so the body
  // dies while the sound plays.
  Await([&] { return warns() > 0; }, 8);
  Body().GetHealth().Kill();
  RunFrames(2);
  EXPECT_TRUE(PlayerCharacter::IsThereAPlayer()) << "the second body";
  EXPECT_EQ(warns(), 0);
}

class RideIntoGateTest : public RideTest, public testing::WithParamInterface<const char*> {};

TEST_P(RideIntoGateTest, StopsAtTheGateAndScoresNoMoreUntilTheFruitLeaves) {
  Roll(GetParam());
  const Ref<SceneObject> car = Board("Crate Cart");
  auto* gate = PutAhead("{use: Market Gate}", {0, 0, 30})->GetComponent<MarketEntryPoint>();
  // The exit lies 6 beyond the gate and 1 above it, in the gate's own space, so it follows the
  // slope.
  gate->SetExitPoint(gate->Object()->TransformPoint({0, 1, 6}));
  Await([&] { return !gate->IsOpen(); });
  // One more frame lets the entry finish scoring before the totals are noted. They are then
  // compared exactly, so any later gain fails the test.
  RunFrames(1);
  const float distance = PlayerScoreTracker::GetDistanceTravelled();
  const float points = PlayerScoreTracker::GetTrickPoints();
  Wait(0.7);
  EXPECT_EQ(PlayerScoreTracker::GetDistanceTravelled(), distance);
  EXPECT_EQ(PlayerScoreTracker::GetTrickPoints(), points);
  EXPECT_LT(glm::distance(car->Position(), gate->Object()->Position()), 4) << "the car waits";
  HoldAndRelease(0.3);
  EXPECT_TRUE(IsMounted()) << "the gate holds the rider";
  EXPECT_EQ(Speed(), 0);

  gate->GetComponent<Animator>()->SetEnabled(false);
  MarketEntryPoint::UndoEntry();
  Wait(2);
  EXPECT_FALSE(IsMounted());
  EXPECT_FALSE(car);
  EXPECT_GT(Speed(), 15);
  // All five grapes must come out alive, not just the one that reached the gate first.
  EXPECT_EQ(LivingBodies(), std::string(GetParam()) == "Grapes" ? 5 : 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RideIntoGateTest, testing::Values("Apple", "Grapes"));

}  // namespace
}  // namespace tg
