// Freshness, damage and death for each kind of character.
#include "engine/audio/haptics.h"
#include "engine/effects/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/sound_effect.h"
#include "game/run/character_health.h"
#include "game/run/follow_player_camera.h"
#include "game/run/pickups/market_entry_point.h"
#include "support/slope_test.h"

namespace tg {
namespace {

class LivesTest : public SlopeTest {
 protected:
  // Puts a bush in the path of the body in focus. The x offset is the body's distance from
  // Position(), which need not be the same point in a flock. The bush goes inactive when it is
  // hit, and the two extra frames let the damage take effect before the caller checks it.
  static void HitObstacle() {
    const SceneObject* bush = PutAhead("{use: Meadow Thornbush, Obstacle: {damageToDo: 3}}",
                                       {Body().GetPosition().x - Position().x, 0, 4});
    Await([&] { return !bush->IsActive(); });
    RunFrames(2);
  }
  // Looked up afresh on each call, so a test sees the material that the body in focus has at that
  // moment.
  static const Material& Skin() {
    return *Body().Object()->GetComponentInChildren<MeshRenderer>()->SharedMaterial();
  }
};

TEST_F(LivesTest, FreshnessDrainsOnlyOnTheGroundAndAfterTheFirstTouch) {
  Roll("Apple");
  Wait(2);
  EXPECT_EQ(Health().healthPercentage(), 1);
  // This small flick is the first touch, and it starts the drain. A full bar lasts healthLossTime,
  // so a quarter of that time leaves 0.75.
  Flick({0, 0.05f});
  const float lossTime = PlayerCharacter::GetCharacterHealthConfig()->healthLossTime;
  Wait(lossTime / 4);
  EXPECT_NEAR(Health().healthPercentage(), 0.75f, 0.005f);

  HoldAndRelease(0.7);
  // The body must have left the ground before the reading, or the last drain on the ground would
  // break the exact comparison a second later.
  Wait(0.1);
  const float inTheAir = Health().currentHealth;
  Wait(1);
  EXPECT_EQ(Health().currentHealth, inTheAir);

  Await([] { return PlayerCharacter::IsPlayerDead(); }, lossTime);
  // Gives the death sound and the effects time to end, so that anything still playing or left in
  // the scene was left behind.
  Wait(3);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(AudioManager::instance->GetSoundsPlaying().empty());
  EXPECT_EQ(Scenes::Root()->Find("Character Effects"), nullptr);
}

TEST_F(LivesTest, HeadOnWallHitHurtsByItsSpeedAndFlashes) {
  Roll("Apple");
  const CharacterHealthConfig& config = *PlayerCharacter::GetCharacterHealthConfig();
  const Texture* plain = Skin().GetTexture("_MainTex");
  PutAhead("{layer: Wall, BoxCollider: {size: [20, 20, 1]}}", {0, 0, 3});
  // The velocity points down along the slope at a speed of 15, so the expected damage is 15 times
  // the multiplier.
  Body().HardSetVelocity(Normalized(Vector3(0, -kSlope, 1)) * 15.0f);
  Await([] { return Health().healthPercentage() < 1; });
  EXPECT_NEAR(config.maxHealth - Health().currentHealth, 15 * config.velocityToDamageMultiplier,
              0.1f);
  // The flash swaps the main texture, so comparing pointers is enough to see it come and go.
  EXPECT_NE(Skin().GetTexture("_MainTex"), plain);
  Wait(1);
  EXPECT_EQ(Skin().GetTexture("_MainTex"), plain);
}

TEST_F(LivesTest, TwoInOneRollsOnInItsSecondBody) {
  Roll("Coconut");
  // The Ref turns false once the first body is destroyed, which proves that the second is a new
  // object and not the old one healed.
  const Ref<RollingMovement> first = &Body();
  // The index counts the bars still in reserve: 1 in the first body, 0 in the last. Two hits of 3
  // use up a bar, and the new body starts with a full one.
  EXPECT_EQ(Health().healthBarIndex, 1);
  HitObstacle();
  HitObstacle();
  EXPECT_FALSE(first);
  EXPECT_EQ(Health().healthBarIndex, 0);
  EXPECT_EQ(Health().healthPercentage(), 1);
  EXPECT_EQ(deaths, 0);

  Wait(0.5);
  Flick({0, 0.3f});
  EXPECT_GT(Speed(), 12);
  HitObstacle();
  HitObstacle();
  EXPECT_EQ(deaths, 1);
}

TEST_F(LivesTest, MultiInOneBreaksIntoAFlockThatLivesWhileAnyBodyDoes) {
  Roll("Pomegranate");
  EXPECT_EQ(Health().healthBarIndex, 1);
  HitObstacle();
  ASSERT_EQ(LivingBodies(), 4);
  EXPECT_EQ(Health().healthBarIndex, 0);

  int jumps = 0;
  PlayerCharacter::OnPlayerJump.Add(&Fruit(), [&](float) { ++jumps; });
  Body().GetHealth().Kill();
  Wait(1);
  // Health is shared over the flock: three of four bodies alive give 3 / 4 = 0.75. There has been
  // no touch yet, so the second of waiting drained nothing.
  EXPECT_FLOAT_EQ(Health().healthPercentage(), 0.75f);
  Playtest::Tap(kThumb);
  EXPECT_EQ(jumps, 1) << "only the body now in focus reports its jump";
  // Each kill takes the body in focus, and the two frames let the focus move on. Deaths must stay
  // at 0 until the last body is gone.
  while (LivingBodies() > 0) {
    EXPECT_EQ(deaths, 0);
    Body().GetHealth().Kill();
    RunFrames(2);
  }
  EXPECT_EQ(deaths, 1);
}

TEST_F(LivesTest, FlockThatLosesABodyKeepsTheSoundsOfTheRest) {
  Roll("Grapes");
  Flick({0, 0.05f});
  Wait(1);
  const auto loops = [] { return AudioManager::instance->GetSoundsPlaying().size(); };
  const size_t rolling = loops();
  ASSERT_EQ(rolling, 5u) << "one roll for each body";
  Fruit().GetBodies()[3]->GetHealth().Kill();
  RunFrames(2);
  EXPECT_EQ(loops(), rolling - 1);
  Wait(1.2);
  EXPECT_EQ(loops(), rolling - 1) << "not silenced after the death sound either";

  Playtest::Down(kThumb);
  Wait(0.3);
  // Four bodies are left, so 4 rolls and 4 charges make 8 loops. The next kill leaves 3 bodies and
  // 6 loops, and lifting the finger leaves the 3 rolls.
  EXPECT_EQ(loops(), 2 * (rolling - 1)) << "a roll and a charge for each";
  Fruit().GetBodies()[4]->GetHealth().Kill();
  RunFrames(2);
  EXPECT_EQ(loops(), 2 * (rolling - 2));
  Playtest::Up();
  RunFrames(2);
  EXPECT_EQ(loops(), rolling - 2) << "no charge is left behind";
  PlayerCharacter::KillCharacter();
  Wait(2);
  EXPECT_EQ(loops(), 0u);
}

TEST_F(LivesTest, StragglerBehindTheCameraIsDropped) {
  Roll("Grapes");
  RollingMovement* straggler = Fruit().GetBodies().back();
  const SceneObject& camera = *FollowPlayerCamera::instance->Object();
  // Puts the last of the five bodies 30 m behind the camera, measured along its view.
  straggler->Object()->SetPosition(camera.Position() - camera.Forward() * 30.0f);
  RunFrames(2);
  EXPECT_EQ(LivingBodies(), 4);
}

class EveryKindTest : public LivesTest, public testing::WithParamInterface<const char*> {};

TEST_P(EveryKindTest, KillZoneEndsTheWholeCharacterOnce) {
  Roll(GetParam());
  // The box is a trigger, so it stops nothing, and it is 40 wide to catch a spread-out flock. A
  // flock that dies body by body must still report one death.
  PutAhead("{BoxCollider: {size: [40, 9, 9], isTrigger: true}, KillCollider: {}}", {0, 0, 15});
  Wait(3);
  EXPECT_EQ(deaths, 1);
  EXPECT_FALSE(PlayerCharacter::IsThereAPlayer());
}

TEST_P(EveryKindTest, GateHoldsTheFruitAndTheCameraUntilItsEntryIsUndone) {
  Roll(GetParam());
  auto* gate = PutAhead("{use: Market Gate}", {7, 0, 30})->GetComponent<MarketEntryPoint>();
  gate->SetExitPoint(gate->Object()->TransformPoint({0, 1, 6}));
  Flick({0.2f, 0});
  std::vector<Haptics::Kind> felt;
  Haptics::OnPlayed.Add(gate, [&](Haptics::Kind kind) { felt.push_back(kind); });
  Await([&] { return !gate->IsOpen(); });
  EXPECT_THAT(felt, testing::Contains(Haptics::Kind::MediumImpact)) << "the arrival at speed";
  Haptics::OnPlayed.RemoveAll(gate);
  // The camera gets 0.3 seconds to settle before its place is noted. The second wait then shows
  // that camera, speed and health all stand still.
  Wait(0.3);
  const Vector3 camera = FollowPlayerCamera::GetCameraPosition();
  const float health = Health().currentHealth;
  Wait(0.3);
  EXPECT_EQ(Speed(), 0);
  EXPECT_EQ(Health().currentHealth, health);
  EXPECT_LT(glm::distance(FollowPlayerCamera::GetCameraPosition(), camera), 0.1f);
  EXPECT_EQ(Body().Object()->GetComponentInChildren<MeshRenderer>(), nullptr) << "hidden";

  gate->GetComponent<Animator>()->SetEnabled(false);
  MarketEntryPoint::UndoEntry();
  Wait(2);
  EXPECT_GT(Speed(), 15);
  EXPECT_TRUE(IsGrounded());
  EXPECT_LT(Health().currentHealth, health);
  EXPECT_LT(glm::distance(FollowPlayerCamera::GetCameraPosition(), Position()), 12);
  EXPECT_NE(Body().Object()->GetComponentInChildren<MeshRenderer>(), nullptr);
}

// One fruit for each way of living: a single body, a second body in reserve, a flock from the
// start, and one that breaks into a flock.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryKindTest,
                         testing::Values("Apple", "Coconut", "Grapes", "Pomegranate"));

}  // namespace
}  // namespace tg
