/*
 * Wraps a mesh's indexed triangles in a Bullet tree and casts segments against it. Bullet gets
 * pointers into the source's own memory, so the vertices and indices must neither move nor change
 * while the tree lives.
 */
#include "engine/physics/internal/triangle_tree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <utility>

namespace tg::physics {
namespace {

struct NearestCrossing : btTriangleRaycastCallback {
  using btTriangleRaycastCallback::btTriangleRaycastCallback;

  btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
    crossing = Crossing{fraction, FromBullet(normal)};
    // The returned fraction becomes Bullet's new limit, so later hits must be nearer and the last
    // one reported is the nearest.
    return fraction;
  }

  std::optional<Crossing> crossing;
};

}  // namespace

TriangleTree::Triangles::Triangles(const TriangleSource& source) {
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(source.triangleCount);
  part.m_triangleIndexBase = static_cast<const unsigned char*>(source.firstIndex);
  // Three packed indices: 6 bytes for 16-bit ones, 12 for 32-bit ones.
  part.m_triangleIndexStride = static_cast<int>(3 * source.indexSize);
  part.m_indexType = source.indexSize == sizeof(uint16_t) ? PHY_SHORT : PHY_INTEGER;
  part.m_numVertices = static_cast<int>(source.positionCount);
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(source.firstPosition);
  part.m_vertexStride = static_cast<int>(source.positionStride);
  part.m_vertexType = PHY_FLOAT;
  addIndexedMesh(part, part.m_indexType);
}

// The owner is declared first and so destroyed last, after the views that point into its memory.
TriangleTree::TriangleTree(TriangleSource source)
    : owner(std::move(source.owner)),
      triangles(source),
      shape(&triangles, /*useQuantizedAabbCompression=*/true) {}

std::optional<Crossing> TriangleTree::Cross(const Vector3& from, const Vector3& to) const {
  NearestCrossing nearest(ToBullet(from), ToBullet(to));
  shape.performRaycast(&nearest, ToBullet(from), ToBullet(to));
  return nearest.crossing;
}

}  // namespace tg::physics
