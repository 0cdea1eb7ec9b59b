/*
 * Checks rolling balls and the mesh colliders beneath them: smooth travel over seams, no
 * tunnelling at high speed, a true launch from a ramp, and colliders that keep to their own place
 * and geometry. MakeGroundMesh builds a surface from a height function and PlaceGround puts it in
 * the scene, so several colliders can share one mesh. The tests that need exact motion step the
 * physics themselves; the others run frames or only cast rays.
 */
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"
#include "support/ground_mesh.h"

namespace tg {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kSlope = 0.25f;

float Flat(float, float) { return 0; }

class RollingTest : public EngineTest {
 protected:
  static Rigidbody* Ball(const Vector3& position, const Vector3& velocity) {
    // At 45 a ball of radius 0.5 rolls at 90 radians a second, so the limit on its spin is raised
    // well above that.
    SceneObject* ball = Spawn("{Rigidbody: {maxAngularVelocity: 200}, SphereCollider: {}}");
    ball->SetPosition(position);
    auto* body = ball->GetComponent<Rigidbody>();
    body->SetVelocity(velocity);
    return body;
  }
};

TEST_F(RollingTest, FastBallNeitherHopsNorDriftsOverSeamsAndJoins) {
  constexpr int kPiece = 100;
  constexpr float kSpeed = 45;
  const auto mesh = MakeGroundMesh(20, kPiece, [](float, float z) { return -kSlope * z; });
  // Each piece starts 100 further on and 25 lower, exactly where the one before it ends.
  for (int i = 0; i < 16; ++i) PlaceGround(mesh, Vector3(0, -kSlope, 1) * float(i * kPiece));
  const Vector3 normal = Normalized(Vector3(0, 1, kSlope));
  const Vector3 downhill = Normalized(Vector3(0, -kSlope, 1));
  const Vector3 start = Vector3(0.3f, 0, 0) + downhill + normal * kRadius;
  Rigidbody* ball = Ball(start, downhill * kSpeed);

  float highestHop = 0;
  // At about 0.87 forward a step, 1500 takes some 1720 steps, so the limit only ends a run that
  // has got stuck.
  for (int step = 0; step < 2000 && ball->GetPosition().z < 1500; ++step) {
    // Pushes in proportion to the missing speed, and brakes when the ball is too fast.
    ball->AddForce(downhill * (kSpeed - glm::length(ball->GetVelocity())) * 5.0f);
    Physics::Step();
    // The distance from the ideal plane counts both ways, so sinking in is caught as well as
    // hopping.
    highestHop = std::max(highestHop, std::abs(glm::dot(ball->GetPosition() - start, normal)));
  }
  EXPECT_GE(ball->GetPosition().z, 1500);
  EXPECT_LT(highestHop, 0.01f);
  EXPECT_NEAR(ball->GetPosition().x, start.x, 0.05f);
}

TEST_F(RollingTest, NothingThinIsPassedAt80MetresASecond) {
  PlaceGround(MakeGroundMesh(20, 20, Flat));
  PlaceGround(MakeGroundMesh(20, 20, Flat), {100, 0, 0})->SetRotation(Euler(-90, 0, 0));
  Spawn("{position: [200, 0, 0], BoxCollider: {size: [20, 40, 0.02]}}");
  for (int i = 0; i < 40; ++i) {
    // The 40 gaps spread over 1.6, the length of one step at this speed, so the impacts fall at
    // all stages of a step.
    const float gap = 3 + 0.041f * i;
    Rigidbody* falling = Ball({0.1f * i, gap, 10}, {0, -80, 0});
    Rigidbody* atMesh = Ball({100, 10, -gap}, {0, 0, 80});
    Rigidbody* atBox = Ball({200, 10, -gap}, {0, 0, 80});
    RunFrames(10);
    EXPECT_NEAR(falling->GetPosition().y, kRadius, 0.02f);
    EXPECT_NEAR(atMesh->GetPosition().z, -kRadius, 0.03f);
    EXPECT_NEAR(atBox->GetPosition().z, -kRadius, 0.03f);
    // The balls have to be gone before the next three are placed along the same paths.
    for (Rigidbody* body : {falling, atMesh, atBox}) body->Object()->Destroy();
    RunFrames(1);
  }
}

TEST_F(RollingTest, KickerThrowsTheBallAlongItsLip) {
  const auto kicker = [](float, float z) { return z < 10 ? 0 : 0.02f * (z - 10) * (z - 10); };
  PlaceGround(MakeGroundMesh(8, 22, kicker));
  Rigidbody* ball = Ball({0.3f, kRadius, 1}, {0, 0, 30});
  // The ball starts out rolling; otherwise friction would spend some of its speed on the spin.
  ball->SetAngularVelocity({30 / kRadius, 0, 0});
  for (int step = 0; step < 100 && ball->GetPosition().z < 21.5f; ++step) Physics::Step();

  const Vector3 velocity = ball->GetVelocity();
  EXPECT_NEAR(glm::length(velocity), 28, 1);  // 30 m/s, less a climb of 2.9 m while rolling.
  // The curve's slope is 0.04 * (z - 10), about 0.44 near the lip, which is an angle of 23.7
  // degrees.
  EXPECT_NEAR(AngleBetween(velocity, kForward), 23.7f, 1.5f);
  EXPECT_NEAR(velocity.x, 0, 0.01f);
}

TEST_F(RollingTest, CollidersOfOneMeshFollowTheirOwnPlaceAndScale) {
  const auto mesh = MakeGroundMesh(4, 4, [](float, float z) { return z; });
  PlaceGround(mesh);
  SceneObject* other = PlaceGround(mesh, {50, 0, 0});
  ASSERT_TRUE(Physics::Raycast({50, 10, 2}, -kUp, 20));
  other->SetPosition({80, 0, 0});
  // The mirrored width reverses the triangles' winding, yet the normal has to point upwards still.
  // The doubled height turns 2 into 4 and the slope of 1 into 2.
  other->SetLocalScale({-1, 2, 1});

  EXPECT_FALSE(Physics::Raycast({50, 10, 2}, -kUp, 20));
  EXPECT_NEAR(Physics::Raycast({0, 10, 2}, -kUp, 20).value().point.y, 2, 1e-4f);
  const RaycastHit hit = Physics::Raycast({80, 10, 2}, -kUp, 20).value();
  EXPECT_NEAR(hit.point.y, 4, 1e-4f);
  EXPECT_NEAR(AngleBetween(hit.normal, {0, 1, -2}), 0, 0.1f);
}

// Such meshes keep 32-bit indices, and the last row of triangles here names vertices past 65535.
TEST_F(RollingTest, ColliderOfMoreVerticesThanSixteenBitsCanNumberIsSolidToItsFarEnd) {
  PlaceGround(MakeGroundMesh(512, 512, [](float, float z) { return z * kSlope; }));
  EXPECT_NEAR(Physics::Raycast({255, 200, 511}, -kUp, 100).value().point.y, 511 * kSlope, 1e-3f);
}

// The tree reads the mesh's own vertices, so the geometry that a placed collider was made from has
// to last until the collider takes the new one.
TEST_F(RollingTest, ColliderStandsOnItsMeshsOldTrianglesUntilItTakesTheNewOnes) {
  const auto mesh = MakeGroundMesh(4, 4, Flat);
  MeshCollider* collider = PlaceGround(mesh)->GetComponent<MeshCollider>();
  ASSERT_TRUE(Physics::Raycast({0, 10, 2}, -kUp, 20));
  mesh->SetGeometry(MakeGroundMesh(4, 4, [](float, float) { return 3.0f; })->Vertices(),
                    mesh->Indices().Widened());
  // Likely takes the memory that the old vertices would have left if they had been freed, and
  // fills it with far-off points. A collider still reading there would then miss the ray instead
  // of passing by luck.
  const std::vector reusingFreedRoom(mesh->Vertices().size(), StoredVertex({Vector3(1e6f)}));

  EXPECT_NEAR(Physics::Raycast({0, 10, 2}, -kUp, 20).value().point.y, 0, 1e-4f);
  collider->SetMesh(mesh);
  EXPECT_NEAR(Physics::Raycast({0, 10, 2}, -kUp, 20).value().point.y, 3, 1e-4f);
}

}  // namespace
}  // namespace tg
