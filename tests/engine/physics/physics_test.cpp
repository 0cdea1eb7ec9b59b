/*
 * Checks the physics through what game code sees of it: velocities, positions, touch events and
 * ray hits. Ball, Floor and Coin build the scenes, and TouchProbe records the callbacks of the
 * object it sits on. Some tests call Physics::Step for exact steps, others let frames run, in
 * which case the transforms are also moved between steps. The expected numbers rest on a step of
 * 0.02 seconds and a gravity of 20.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;

// Events pile up in order, while the normal and the impact speed are those of the latest
// collision.
class TouchProbe : public Component {
 public:
  void OnCollisionEnter(const Collision& collision) override {
    events.push_back("hit " + collision.object->Name());
    normal = collision.contacts[0].normal;
    impactSpeed = collision.ImpactSpeed();
  }
  void OnTriggerEnter(Collider& other) override {
    events.push_back("enter " + other.Name());
    // Switches the object off in the middle of the callback, as a collected coin would.
    if (vanishes) Object()->SetActive(false);
  }
  void OnTriggerExit(Collider& other) override { events.push_back("exit " + other.Name()); }

  std::vector<std::string> events;
  Vector3 normal{0};
  float impactSpeed = 0;
  bool vanishes = false;
};

class PhysicsTest : public EngineTest {
 protected:
  // The argument replaces the default altogether, so a body that should float has to repeat
  // useGravity: false.
  static Rigidbody* Ball(const Vector3& position, const std::string& body = "useGravity: false") {
    SceneObject* ball = Spawn("{name: Ball, SphereCollider: {}, Rigidbody: {" + body + "}}");
    ball->SetPosition(position);
    return ball->GetComponent<Rigidbody>();
  }
  // The box is 2 high and centred at -1, which puts its top at a height of 0.
  static SceneObject* Floor(const std::string& more = "") {
    return Spawn(
        "{name: Floor, layer: Ground, position: [0, -1, 0], BoxCollider: {size: [99, 2, 99], " +
        more + "}}");
  }
  static TouchProbe* Coin(const Vector3& position) {
    SceneObject* coin = Spawn("{name: Coin, SphereCollider: {radius: 0.2, isTrigger: true}}");
    coin->SetPosition(position);
    return coin->AddComponent<TouchProbe>();
  }
};

TEST_F(PhysicsTest, ForceActsForOneWholeStepAndImpulseAtOnce) {
  Rigidbody* ball = Ball({}, "useGravity: false, mass: 2, maxAngularVelocity: 3");
  ball->AddImpulse({4, 0, 0});
  EXPECT_FLOAT_EQ(ball->GetVelocity().x, 2);
  ball->AddForce({0, 0, 100});
  ball->AddTorque({1000, 0, 0});
  Physics::Step();
  Physics::Step();
  // A force of 100 on a mass of 2 adds 50 * 0.02 = 1 in the first step. The second adds nothing,
  // because the force has been used up.
  EXPECT_NEAR(ball->GetVelocity().z, 1, 1e-5f);
  // The torque would spin the ball far faster; the body's own limit holds it at 3.
  EXPECT_NEAR(ball->GetAngularVelocity().x, 3, 0.01f);
}

TEST_F(PhysicsTest, LandingIsReportedOnceToBothSides) {
  auto* floor = Floor()->AddComponent<TouchProbe>();
  auto* ball = Ball({0, 10.5f, 0}, "")->Object()->AddComponent<TouchProbe>();
  Wait(3);
  EXPECT_THAT(ball->events, ElementsAre("hit Floor"));
  EXPECT_THAT(floor->events, ElementsAre("hit Ball"));
  EXPECT_EQ(ball->normal, kUp);
  EXPECT_EQ(floor->normal, -kUp);
  // The ball's underside falls 10, and the root of 2 * 20 * 10 is 20. Both sides report the same
  // speed, with opposite normals.
  EXPECT_NEAR(ball->impactSpeed, 20, 0.2f);
  EXPECT_NEAR(floor->impactSpeed, 20, 0.2f);
}

TEST_F(PhysicsTest, BouncinessReturnsItsShareOfTheSpeed) {
  Floor("bounciness: 0.5");
  // At 0.4 a step the gap of 1.53 isn't a whole number of steps, so the impact falls inside one.
  Rigidbody* ball = Ball({0, 2.03f, 0});
  ball->SetVelocity({0, -20, 0});
  Wait(0.3);
  EXPECT_NEAR(ball->GetVelocity().y, 10, 0.1f);
}

TEST_F(PhysicsTest, NoCoinIsMissedAt80MetresASecond) {
  std::vector<TouchProbe*> coins;
  // The ball covers 1.6 in a step but overlaps a coin along only about 0.72 of its path: the radii
  // add up to 0.7 and the coins lie 0.6 to the side. The spacing of 0.37 puts them at different
  // points of a step.
  for (int i = 0; i < 200; ++i) coins.push_back(Coin({0.6f, 0, 5 + 0.37f * i}));
  TouchProbe* outOfReach = Coin({0.8f, 0, 20});
  Ball({})->SetVelocity({0, 0, 80});
  Wait(1.2);
  for (TouchProbe* coin : coins) EXPECT_THAT(coin->events, ElementsAre("enter Ball", "exit Ball"));
  EXPECT_THAT(outOfReach->events, ElementsAre());
}

TEST_F(PhysicsTest, CoinThatVanishesIsTakenOnceAndWorksAgainWhenReused) {
  TouchProbe* coin = Coin({});
  coin->vanishes = true;
  Ball({0.6f, 0, 0});
  Ball({-0.6f, 0, 0}, "isKinematic: true");
  Wait(0.1);
  // Both balls touch the coin from the start. The first touch switches it off, so neither the
  // second ball nor an exit may be reported.
  EXPECT_EQ(coin->events.size(), 1u);
  coin->Object()->SetActive(true);
  Wait(0.1);
  EXPECT_EQ(coin->events.size(), 2u);
}

TEST_F(PhysicsTest, BodiesPushEachOtherUnlessALayerIsExcluded) {
  Rigidbody* target = Ball({0, 0, 3});
  target->Object()->SetLayer(Layer::Player);
  Ball({}, "useGravity: false, excludeLayers: [Player]")->SetVelocity({0, 0, 10});
  Wait(1);
  EXPECT_EQ(target->GetVelocity().z, 0);
  Ball({})->SetVelocity({0, 0, 10});
  Wait(0.5);
  // Equal masses that don't bounce share the speed of 10.
  EXPECT_NEAR(target->GetVelocity().z, 5, 0.1f);
}

TEST_F(PhysicsTest, BoxComesToRestOnItsFace) {
  Floor();
  SceneObject* crate = Spawn(
      "{position: [0, 2, 0], rotation: [15, 0, 10], Rigidbody: {}, BoxCollider: {size: [2, 1, "
      "3]}}");
  Wait(3);
  EXPECT_NEAR(crate->Position().y, 0.5f, 0.02f);
  EXPECT_LT(AngleBetween(crate->Up(), kUp), 1);
}

TEST_F(PhysicsTest, TransformMovesEvenlyBetweenStepsAndCanMoveTheBody) {
  Rigidbody* ball = Ball({});
  ball->SetVelocity({0, 0, 60});
  RunFrames(5);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = ball->Object()->Position().z;
    RunFrames(1);
    // A frame at 60 a second covers 1, while a step covers 1.2. Without smoothing some frames
    // would show no movement at all.
    EXPECT_NEAR(ball->Object()->Position().z - before, 1, 0.01f);
  }
  ball->Object()->SetPosition({7, 0, 0});
  RunFrames(3);
  EXPECT_EQ(ball->GetPosition().x, 7);
  ball->SetKinematic(true);
  const Vector3 frozen = ball->Object()->Position();
  RunFrames(3);
  EXPECT_EQ(ball->Object()->Position(), frozen);
}

TEST_F(PhysicsTest, RayFindsTheNearestSolidOnItsLayers) {
  SceneObject* floor = Floor();
  Rigidbody* ball = Ball({0, 3, 0});
  Coin({0, 6, 0});
  // The ball's top is at 3.5, hence 6.5 from the start. The coin at 6 is a trigger and doesn't
  // stop the ray.
  EXPECT_FLOAT_EQ(Physics::Raycast({0, 10, 0}, -kUp, 20).value().distance, 6.5f);
  EXPECT_EQ(Physics::Raycast({0, 10, 0}, -kUp, 20, Layer::Ground).value().normal, kUp);
  // A ray that starts inside a collider passes out of it and finds the floor.
  EXPECT_EQ(Physics::Raycast(ball->GetPosition(), -kUp, 20).value().collider->Object(), floor);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 6));
  floor->SetActive(false);
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 20, Layer::Ground));
}

}  // namespace
}  // namespace tg
