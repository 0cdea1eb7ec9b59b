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

// Bullet only reads the triangles of a tree that is never refitted, although it asks for them as
// writable.
TriangleTree::TriangleTree(TriangleSource source)
    : owner(std::move(source.owner)),
      triangles(static_cast<int>(source.indices.size() / 3),
                const_cast<int*>(reinterpret_cast<const int*>(source.indices.data())),
                3 * sizeof(uint32_t), static_cast<int>(source.positionCount),
                const_cast<float*>(&source.firstPosition->x),
                static_cast<int>(source.positionStride)),
      shape(&triangles, /*useQuantizedAabbCompression=*/true) {}

std::optional<Crossing> TriangleTree::Cross(const Vector3& from, const Vector3& to) const {
  NearestCrossing nearest(ToBullet(from), ToBullet(to));
  shape.performRaycast(&nearest, ToBullet(from), ToBullet(to));
  return nearest.crossing;
}

}  // namespace tg::physics
