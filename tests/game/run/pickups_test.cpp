/*
 * Checks what happens when the fruit meets coins, obstacles, pads, wind zones and market gates.
 * The first fixture sends a fruit along z at 20 past things spawned near its start; the second
 * rolls it through loaded levels into a gate, which holds it until the entry is undone. Some
 * contacts come from physics, others are reported by direct calls.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scenes.h"
#include "game/run/pickups/hazards.h"
#include "game/run/pickups/market_entry_point.h"
#include "game/run/pickups/wind.h"
#include "game/run/player_score_tracker.h"
#include "support/mountain_test.h"

namespace tg {
namespace {

// The fruit flies freely from the origin, at the things that each test puts in its way.
class PickupsTest : public MountainTest {
 protected:
  PickupsTest() {
    AddPlayer();
    Body().HardSetVelocity({0, 0, 20});
  }
  static float Health() { return PlayerCharacter::GetCharacterHealthInfo().currentHealth; }
};

TEST_F(PickupsTest, ACoinPaysOnceAndASuperCoinPaysTenAsTheyArrive) {
  const SceneObject* coin = Spawn("{use: Scrap Coin, position: [0, 0, 2], Coin: {coinValue: 5}}");
  const SceneObject* superCoin = Spawn("{use: Super Coin}");
  Wait(0.5);
  EXPECT_FALSE(coin->IsActive());
  // The coin has paid its 5 at once; the super coin, touched at the start, has paid nothing yet.
  EXPECT_EQ(PlayerScoreTracker::GetScrapCollected(), 5);
  // The fifth arrives 0.95 s after the touch, and the sixth 1.04 s after it.
  Wait(0.52);
  // 5 from the coin plus the five small coins that have arrived after 1.02 s.
  EXPECT_EQ(PlayerScoreTracker::GetScrapCollected(), 10);
  Wait(0.6);
  EXPECT_EQ(PlayerScoreTracker::GetScrapCollected(), 15);
  EXPECT_FALSE(superCoin->IsActive());
}

TEST_F(PickupsTest, SmallCoinsGatherWhereTheFruitWasLastSeenOnceItIsGone) {
  Spawn("{use: Super Coin}");
  Wait(0.8);
  PlayerCharacter::KillCharacter();
  Wait(0.5);
  // The last of the ten are still on their way, most of the way to the fruit at about z = 16.
  std::vector<const SceneObject*> flying;
  for (const MeshRenderer* mesh : FindAllInScene<MeshRenderer>()) {
    if (mesh->Object()->Name() == "Small Scrap Coin") flying.push_back(mesh->Object());
  }
  // Without a coin in flight the loop below would check nothing and pass.
  ASSERT_FALSE(flying.empty());
  for (const SceneObject* coin : flying) EXPECT_GT(coin->Position().z, 6);
}

TEST_F(PickupsTest, AnObstacleBreaksAndHurtsOnlyWhenItMay) {
  const float full = Health();
  const struct {
    // Health and speed carry over between cases, so the one that costs 3 health and halves the
    // speed from 20 to 10 has to come last.
    bool damage, isHeld;
    float lost, speed;
  } cases[] = {{false, false, 0, 20}, {true, true, 0, 20}, {true, false, 3, 10}};
  for (const auto& [damage, isHeld, lost, speed] : cases) {
    SceneObject* obstacle = Spawn("{Obstacle: {}}");
    Body().SetMountedStatus(isHeld);
    obstacle->GetComponent<Obstacle>()->ObstacleHit(Body().Object(), damage);
    EXPECT_FALSE(obstacle->IsActive());
    EXPECT_EQ(Health(), full - lost);
    EXPECT_FLOAT_EQ(Body().GetVelocity().z, speed);
  }
}

TEST_F(PickupsTest, PadsPushAlongTheirOwnAxesAndAKillZoneKills) {
  const std::string trigger = "{SphereCollider: {radius: 3, isTrigger: true}, ";
  Spawn(trigger + "rotation: [0, 90, 0], SpeedBoost: {}}");
  Spawn(trigger + "LaunchPad: {}}");
  RunFrames(2);
  // The pads add about (20, 20, 5) to the starting (0, 0, 20); the quarter turn about y puts the
  // boost's push on x.
  EXPECT_LT(glm::distance(Body().GetVelocity(), Vector3(20, 20, 25)), 1);
  Spawn(trigger + "KillCollider: {}}");
  Wait(0.5);
  EXPECT_TRUE(PlayerCharacter::IsPlayerDead());
}

TEST_F(PickupsTest, WindKeepsItsFirstDirectionUntilTheLastZoneIsLeft) {
  const SceneObject* first =
      Spawn("{position: [1, 0, 0], BoxCollider: {size: 900, isTrigger: true}, WindTrigger: {}}");
  Wait(0.2);
  auto* second = Spawn("{WindTrigger: {}}")->GetComponent<WindTrigger>();
  // The second zone is entered before the first is left, so the fruit is never without a zone. The
  // wind must keep blowing towards -x although the second zone asks for right.
  WindManager::TargetEnteredTrigger(&Body(), kRight, second);
  WindManager::TargetExitedTrigger(&Body(), first->GetComponent<WindTrigger>());
  Wait(0.6);
  EXPECT_NEAR(Body().GetVelocity().x, -30, 0.2);

  WindManager::TargetExitedTrigger(&Body(), second);
  // Clearing the -30 first means that any sideways speed found later would be new wind.
  Body().HardSetVelocity({0, 0, 20});
  Wait(0.2);
  EXPECT_NEAR(Body().GetVelocity().x, 0, 0.01);
}

class MarketGateTest : public MountainTest {
 protected:
  // Gives true as soon as a gate holds the fruit, or false after 3 seconds without that.
  static bool RollIntoGate(const LevelChunkBase& chunk, const Vector2& from) {
    PlaceFruit(chunk, from, 26);
    return Playtest::WaitUntil([] { return Body().IsInMount(); }, 3);
  }
};

TEST_F(MarketGateTest, AnEntryCanBeUndoneAndTheGateWorksAgainAtItsNextPlacement) {
  LoadRun();
  for (int placement = 0; placement < 2; ++placement) {
    const LevelChunkBase& chunk = RollOnTo("Market On The Right");
    const auto* gate = chunk.Object()->GetComponentInChildren<MarketEntryPoint>();
    ASSERT_TRUE(RollIntoGate(chunk, {6.6f, 112}));
    EXPECT_FALSE(Body().GetComponent<Collider>()->IsEnabled());

    MarketEntryPoint::UndoEntry();
    EXPECT_LT(glm::distance(Body().GetPosition(), gate->Object()->Position()), 8);
    Wait(1);
    // After the undo the fruit has to get clear of the gate and roll on, not be taken again.
    EXPECT_GT(Body().GetPosition().z, gate->Object()->Position().z + 20);
    EXPECT_TRUE(Body().GetGroundStatus().grounded);
    EXPECT_FALSE(RollIntoGate(chunk, {6.6f, 112})) << "a spent gate takes nobody";
  }
}

TEST_F(MarketGateTest, AStragglerInThePondKillsTheFlockOnlyWhileNoGateHoldsIt) {
  LoadRun();
  const LevelChunkBase& chunk = RollOnTo("Market On The Right");
  ASSERT_TRUE(RollIntoGate(chunk, {6.6f, 112}));
  auto* pond = chunk.Object()->GetComponentInChildren<KillCollider>();
  Collider& straggler = *Spawn("{layer: Player, SphereCollider: {}}")->GetComponent<Collider>();
  pond->OnTriggerEnter(straggler);
  // Asserted, since the second contact proves nothing if the fruit is already dead.
  ASSERT_FALSE(PlayerCharacter::IsPlayerDead());
  MarketEntryPoint::UndoEntry();
  pond->OnTriggerEnter(straggler);
  EXPECT_TRUE(PlayerCharacter::IsPlayerDead());
}

TEST_F(MarketGateTest, TheTutorialsGateCannotBeMissed) {
  LoadRun("Endless_Tutorial_Level");
  LevelGenerator::LiftMarketSpawningRestriction();
  // Pushes to either side and upwards; undoing the entry frees the fruit for the next one.
  for (const Vector3& push : {Vector3(-30, 0, 0), Vector3(30, 0, 0), Vector3(0, 30, 0)}) {
    PlaceFruit(RollOnTo("Nursery Market"), {0, 70}, 26);
    Body().ApplyImpluse(push);
    EXPECT_TRUE(Playtest::WaitUntil([] { return Body().IsInMount(); }, 4));
    MarketEntryPoint::UndoEntry();
  }
}

}  // namespace
}  // namespace tg
