#include "engine/ui/image.h"

#include "engine/text/sprite.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace tg {
namespace {

class ImageTest : public EngineTest {};

// A round sprite is drawn as a polygon round its ellipse, which leaves out the box's corners: every
// corner lies within the box, every edge touches the ellipse or lies beyond it, and each corner
// shows the part of the sprite that it would in the box.
TEST_F(ImageTest, ARoundSpriteIsDrawnAsAPolygonThatHoldsItsEllipse) {
  AddContent(R"(
Sprite:
  Glow: {texture: Clear, uvMin: [0.2, 0.4], uvMax: [0.6, 0.6], size: [100, 50], round: true}
  Square: {texture: Clear, size: [100, 50]}
)");
  for (const std::string name : {"Glow", "Square"}) {
    const bool isRound = name == "Glow";
    SceneObject* shown =
        Spawn(fmt::format("{{Canvas: {{}}, children: [{{RectTransform: {{size: [200, 100]}}, "
                          "Image: {{sprite: {}}}}}]}}",
                          name));
    Image* image = shown->GetComponentInChildren<Image>();
    const Rect box = image->GetRectTransform()->LocalRect();
    const Rect uv = Assets::Find<Sprite>(name)->Uv();
    const GraphicMesh& mesh = image->GetMesh();
    ASSERT_EQ(mesh.Pieces().size(), 1u) << name;
    const std::vector<BatchVertex>& corners = mesh.Pieces()[0].vertices;
    ASSERT_EQ(corners.size(), isRound ? 32u : 4u);
    for (const BatchVertex& corner : corners) {
      const Vector2 at = (Vector2(corner.position) - box.min) / box.Size();
      EXPECT_GE(std::min(at.x, at.y), -1e-5f) << name;
      EXPECT_LE(std::max(at.x, at.y), 1 + 1e-5f) << name;
      EXPECT_NEAR(glm::distance(corner.uv, glm::mix(uv.min, uv.max, at)), 0, 1e-5f) << name;
    }
    // In the fan's triangles, the edge away from the middle, with the ellipse made a unit circle.
    for (size_t quad = 0; isRound && quad < corners.size(); quad += 4) {
      for (size_t edge : {1, 2}) {
        const auto unit = [&](size_t i) {
          return (Vector2(corners[quad + i].position) - box.Center()) / (box.Size() / 2.0f);
        };
        const Vector2 from = unit(edge);
        const Vector2 along = glm::normalize(unit(edge + 1) - from);
        const float reach = std::abs(from.x * along.y - from.y * along.x);
        EXPECT_GE(reach, 1 - 1e-4f) << quad << " " << edge;
      }
    }
  }
}

}  // namespace
}  // namespace tg
