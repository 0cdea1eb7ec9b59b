#include "engine/physics/internal/triangle_tree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <utility>

namespace tg::physics {
namespace {

struct NearestCrossing : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    crossing = Crossing{fraction, FromBullet(normal)};
    return fraction;
  }

  std::optional<Crossing> crossing;
};

}  // namespace

TriangleTree::TriangleTree(std::vector<Vector3> meshPositions, std::vector<uint32_t> meshIndices)
    : positions(std::move(meshPositions)),
      indices(std::move(meshIndices)),
      triangles(static_cast<int>(indices.size() / 3), reinterpret_cast<int*>(indices.data()),
                3 * sizeof(uint32_t), static_cast<int>(positions.size()), &positions.front().x,
                sizeof(Vector3)),
      shape(&triangles, /*useQuantizedAabbCompression=*/true) {}

std::optional<Crossing> TriangleTree::Cross(const Vector3& from, const Vector3& to) const {
  NearestCrossing nearest(ToBullet(from), ToBullet(to));
  shape.performRaycast(&nearest, ToBullet(from), ToBullet(to));
  return nearest.crossing;
}

}  // namespace tg::physics
