// The triangles of one mesh in a bounding-volume tree, in the mesh's own space, so that any number
// of colliders at any place and scale can share it.
#pragma once

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/physics/internal/bullet_math.h"

namespace tg::physics {

// Where a segment first meets a surface.
struct Crossing {
  float fraction = 0;  // of the segment's length
  Vector3 normal{0};   // faces the segment's start
};

// Triangles that a tree reads where they are, a position every `positionStride` bytes, instead of
// keeping a copy; `owner` keeps them there.
struct TriangleSource {
  std::shared_ptr<const void> owner;
  const Vector3* firstPosition = nullptr;
  size_t positionStride = sizeof(Vector3);
  size_t positionCount = 0;
  const void* firstIndex = nullptr;     // three for each triangle
  size_t indexSize = sizeof(uint32_t);  // or sizeof(uint16_t)
  size_t triangleCount = 0;
};

class TriangleTree {
 public:
  // Needs at least one triangle.
  explicit TriangleTree(TriangleSource source);
  TriangleTree(const TriangleTree&) = delete;
  TriangleTree& operator=(const TriangleTree&) = delete;

  Vector3 Min() const { return FromBullet(shape.getLocalAabbMin()); }
  Vector3 Max() const { return FromBullet(shape.getLocalAabbMax()); }

  std::optional<Crossing> Cross(const Vector3& from, const Vector3& to) const;

  // Calls visit(a, b, c) for every triangle that may reach into the box.
  template <class Visit>
  void ForEachTriangle(const Vector3& min, const Vector3& max, Visit visit) const {
    struct Adapter : btTriangleCallback {
      explicit Adapter(Visit& target) : target(target) {}
      void processTriangle(btVector3* corners, int, int) override {
        target(FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2]));
      }
      Visit& target;
    } adapter(visit);
    shape.processAllTriangles(&adapter, ToBullet(min), ToBullet(max));
  }

 private:
  // Bullet's view of the source, whole before the shape builds its tree from it.
  struct Triangles : btTriangleIndexVertexArray {
    explicit Triangles(const TriangleSource& source);
  };

  std::shared_ptr<const void> owner;
  Triangles triangles;
  mutable btBvhTriangleMeshShape shape;  // Bullet's ray query is not marked const
};

}  // namespace tg::physics
