/*
 * Spawns splines from YAML and measures what comes of them: the bent meshes, the collider and the
 * sampled points. The mesh tests run a frame after spawning before they look, while the sampling
 * test asks the spline directly.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spline_users.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, TrackFacesUpBanksAndOutlivesItsSpline) {
  SceneObject* track = Spawn(R"(
    position: [100, 0, 0]
    Spline: {points: [[0, 0, 0], [0, 0, 20, 45], [0, 0, 40]]}
    PathMeshGenerator: {width: 8, slices: 4, step: 1}
    MeshRenderer: {}
    MeshCollider: {})");
  RunFrames(1);
  // The renderer and the collider must keep working with the finished mesh once its maker and the
  // spline are gone.
  track->GetComponent<PathMeshGenerator>()->Remove();
  track->GetComponent<Spline>()->Remove();
  RunFrames(2);

  const auto hit = Physics::Raycast({102, 10, 20}, -kUp, 20);
  ASSERT_TRUE(hit);
  // The middle point is banked by 45 degrees, so 2 units beside the centre line the track is 2
  // units higher. A normal there has a y of about 0.71.
  EXPECT_NEAR(hit->point.y, 2, 0.05);
  for (const StoredVertex& vertex : track->GetComponent<MeshRenderer>()->GetMesh()->Vertices()) {
    ASSERT_GT(vertex.Normal().y, 0.6f);
  }
}

TEST_F(SplineTest, PinnedEndsAreExactAndStepsAreEven) {
  const Spline& spline = *Spawn(R"(
    Spline: {points: [[0, 0, 0], [3, -1, 8], [-9, -20, 70]], startDirection: [0, -1, 4], endDirection: [0, -1, 4]})")
                              ->GetComponent<Spline>();
  EXPECT_LT(glm::distance(spline.Evaluate(1).position, Vector3(-9, -20, 70)), 1e-4f);
  for (float end : {0.0f, 1.0f})
    EXPECT_LT(AngleBetween(spline.Evaluate(end).forward, {0, -1, 4}), 0.1f);
  for (float i = 0; i < 50; ++i) {
    // The points lie unevenly far apart, so equal steps show that the parameter follows distance.
    const float step =
        glm::distance(spline.Evaluate(i / 50).position, spline.Evaluate((i + 1) / 50).position);
    EXPECT_NEAR(step, spline.Length() / 50, 0.03);
  }
}

TEST_F(SplineTest, AChannelsMeshIsRepeatedAndBentAlongTheSpline) {
  SceneObject* root = Spawn(R"(
    Spline: {points: [[0, 0, 0], [21, 0, 0]]}
    children: [{position: [0, 7, 0], SplineMesh: {mesh: {box: [1, 2, 4]}, offset: [0, 1]}, MeshRenderer: {}}])");
  RunFrames(1);
  const auto* renderer = root->GetComponentInChildren<MeshRenderer>();
  // The box is 4 long and 21 / 4 = 5.25, so five copies are stretched to 4.2 each, with 36 indices
  // a box.
  EXPECT_EQ(renderer->GetMesh()->Indices().size(), 5u * 36);
  // The offset lifts the 2 high box from -1..1 to 0..2; the child's own height of 7 does not show.
  EXPECT_LT(glm::distance(renderer->WorldBounds().min, Vector3(0, 0, -0.5f)), 1e-3f);
  EXPECT_LT(glm::distance(renderer->WorldBounds().max, Vector3(21, 2, 0.5f)), 1e-3f);
}

}  // namespace
}  // namespace tg
