/*
 * Bakes short mesh recipes and checks the triangles that come out rather than comparing stored
 * files. Bake turns a recipe into the mesh named Model, and Sum adds up a measure over its
 * triangles, from which the tests get volumes, painted areas and counts of wrongly lit faces. The
 * last test feeds in faulty recipes and reads the errors instead.
 */
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace tg {
namespace {

class ModelsTest : public EngineTest {
 protected:
  // Every recipe goes under the same name, so a mesh has to be measured before the next one is
  // baked.
  static const Mesh& Bake(const std::string& recipe) {
    AddContent("Mesh: {Model: {occlusion: 0, " + recipe + "}}");
    return *Assets::Find<Mesh>("Model");
  }

  // The measure gets the first corner and the area vector, half the cross product of two edges:
  // its length is the triangle's area and its direction follows from the winding.
  template <class Measure>
  static float Sum(const Mesh& mesh, Measure measure) {
    float sum = 0;
    for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
      const auto corner = [&](size_t k) {
        return mesh.Vertices()[mesh.Indices()[i + k]].Unpacked();
      };
      const Vector3 first = corner(0).position;
      sum += measure(corner(0),
                     glm::cross(corner(1).position - first, corner(2).position - first) / 2.0f);
    }
    return sum;
  }
};

// Measured from a point far off, a hole or a face turned inwards would spoil the volume.
TEST_F(ModelsTest, SolidsAreClosedFaceOutwardsAndHaveTheirVolume) {
  constexpr float kBall = kPi * 4 / 3;
  const std::vector<std::pair<std::string, float>> cases{
      {"box: [1, 2, 3]", 6},
      {"box: 2, round: 1, detail: 12", kBall},
      {"sphere: [1, 2, 1]", 2 * kBall},
      {"ico: 1, detail: 3", kBall},
      {"dome: 1", kBall / 2},
      {"cone: [1, 3], rows: 3", kPi},
      {"capsule: [1, 3]", kBall + kPi},
      {"torus: [2, 1], rows: 40", 4 * kPi * kPi},
      {"lathe: [[1, 2], [1, 0]]", 2 * kPi},
      {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 2", 6},
      {"wedge: 2", 4},
      {"tube: [[0, 0, 0], [0, 3, 4]], radius: 1", 5 * kPi},
      {"blob: [[0, 0, 0, 1], [0, 5, 0, 1]], cells: 50", 2 * kBall},
      {"cylinder: [1, 6], rows: 24, bend: 90", 6 * kPi},
      {"sphere: 1, slice: {above: 0}", kBall / 2},
      {"box: 1, at: [2, 0, 0], mirror: x, ring: {count: 3}", 6},
      {"sphere: 1, stripes: {colors: '#FF0000', along: around}", kBall}};
  for (const auto& [recipe, volume] : cases) {
    const Mesh& mesh = Bake("sides: 48, " + recipe);
    const float measured = Sum(mesh, [](const MeshVertex& corner, Vector3 area) {
      // Each triangle and the far point span a tetrahedron of signed volume. Faces turned away
      // from the point add and the others subtract, so a closed solid leaves just its own volume.
      return glm::dot(corner.position - Vector3(20, 30, 40), area) / 3;
    });
    // Flat facets lose a little: a circle of 48 sides has about 0.3% less area than a true one.
    EXPECT_NEAR(measured, volume, volume * 0.025f) << recipe;
    const float disagreeing = Sum(mesh, [](const MeshVertex& corner, Vector3 area) {
      // The comparison counts as 1 or 0, so the sum is the number of triangles whose normal points
      // against their winding.
      return glm::dot(corner.normal, area) < -1e-6f;
    });
    EXPECT_EQ(disagreeing, 0) << recipe;
  }
}

TEST_F(ModelsTest, PaintHasCrispEdgesWhereItWasAsked) {
  const std::vector<std::pair<std::string, float>> cases{
      {"stripes: {colors: '#FF0000', count: 4, along: x, share: 0.2}", 0.2f},
      {"stripes: {colors: ['#FF0000', '#FFFFFF'], count: 3, along: z}", 2 / 3.0f},
      {"stripes: {colors: '#FF0000', count: 8, along: around}", 0.5f},
      {"paint: {color: '#FF0000', right: 0.2}", 0.3f}};
  for (const auto& [paint, share] : cases) {
    const float red = Sum(Bake("plane: 1, " + paint), [](const MeshVertex& corner, Vector3 area) {
      // The plane has an area of 1, so the red area is the share. Paint to the right of 0.2 covers
      // 0.2 to 0.5, which is 0.3.
      return glm::length(area) * (corner.color.g == 0);
    });
    EXPECT_NEAR(red, share, 1e-3) << paint;
  }
}

TEST_F(ModelsTest, MistakesAreNamed) {
  const std::map<std::string, std::string> cases{
      {"parts: [{box: 1, colour: '#FF0000'}]", "colour"},
      {"parts: [{at: 1}]", "needs a shape"},
      {"cone: [1]", "cone: needs 2 numbers"},
      {"box: 1, material: Velvet", "Velvet"},
      {"parts: [{box: 1}, {box: 1, stick: [5, 5]}]", "misses"}};
  for (const auto& [recipe, complaint] : cases) {
    Bake(recipe);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::AllOf(testing::HasSubstr("test.yaml"),
                                                                  testing::HasSubstr(complaint))));
  }
}

}  // namespace
}  // namespace tg
