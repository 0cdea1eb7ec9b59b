// A soft round shadow on the ground under a moving object, which also shows how high it flies.
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"

namespace tg {
namespace {

// Below the default order of 0, so that the shadows are drawn before ordinary batches.
constexpr int kSortingOrder = -10;
constexpr float kDrawDistance = 120;

class BlobShadow : public Component, public DrawSource {
 public:
  void Describe(Fields& fields) override {
    FIELD(radius);
    FIELD(strength);
    FIELD(reach);
  }
  void OnEnabled() override { SetDrawing(true); }
  void OnDisabled() override { SetDrawing(false); }

  void Draw(DrawList& list) override {
    const Camera* camera = list.GetCamera();
    const Vector3 origin = Object()->Position();
    // A null camera means the overlay's turn, in which a world object has nothing to draw.
    if (!camera || !camera->Sees(Object()->GetLayer())) return;
    // This comes before the ray, so that distant objects cost no physics query.
    if (glm::distance(origin, camera->Object()->Position()) > kDrawDistance) return;
    const auto hit = Physics::Raycast(origin, -kUp, reach, {Layer::Ground, Layer::Wall});
    if (hit) AddPatch(list, hit->point, hit->normal, hit->distance / reach);
  }

 private:
  void AddPatch(DrawList& list, const Vector3& point, const Vector3& normal, float height) const {
    static const Material* const material = Assets::Find<Material>("Shadow");
    // Height runs from 0 at the ground to 1 at full reach. With the default values, 5 metres up
    // gives 0.2, so alpha is 0.8 and the scale is 0.7 * 1.2 = 0.84: the shadow widens as it fades.
    const Color color = WithAlpha(kWhite, strength * (1 - height));
    std::vector<BatchVertex> corners;
    // The corners go round the quad, as the list cuts every four into two triangles when no
    // indices are given.
    for (Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      corners.push_back({{uv.x * 2 - 1, 0, uv.y * 2 - 1}, uv, color});
    }
    list.Add(
        {.vertices = corners,
         .transform = Compose(point, FromToRotation(kUp, normal), Vector3(radius * (1 + height))),
         .material = material,
         .sortingOrder = kSortingOrder,
         .sortPoint = point});
  }

  float radius = 0.7f;
  float strength = 1;
  float reach = 25;  // Metres down to the ground, at which it has faded away.
};

}  // namespace

REGISTER_COMPONENT(BlobShadow);

}  // namespace tg
