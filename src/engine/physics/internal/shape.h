// A collider as the simulation sees it: a sphere, box or mesh placed in the world, and the
// questions that rays and balls ask of it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/internal/triangle_tree.h"

struct btDbvtNode;

namespace tg {
class Collider;
}

namespace tg::physics {

class Body;
class Shape;

// The point of a surface that is nearest to a ball's centre. It is kept relative to that centre,
// so that contacts stay exact many kilometres from the origin.
struct NearPoint {
  Vector3 offset{0};
  Vector3 normal{0};   // from the surface to the centre
  float distance = 0;  // negative when the centre is inside a solid
  Shape* shape = nullptr;
  bool isWithinFace = false;  // rather than on an edge or a corner
  Vector3 face{0};            // the normal of its triangle, if it is on one
  bool isHidden = false;
};

class Shape {
 public:
  enum class Kind { Sphere, Box, Mesh };

  void MakeSphere(const Vector3& center, float radius);
  void MakeBox(const Vector3& center, const Vector3& size);
  void MakeMesh(std::shared_ptr<const TriangleTree> triangles);
  void Place(const Matrix4& localToWorld);

  Kind GetKind() const { return kind; }
  const Vector3& Center() const { return center; }
  float Radius() const { return radius; }
  // A box's three half edges, as columns.
  glm::mat3 HalfEdges() const;
  Vector3 Min() const { return center - extents; }
  Vector3 Max() const { return center + extents; }

  // Appends the nearest point of each face within `reach` of `point`.
  void FindNearPoints(const Vector3& point, float reach, std::vector<NearPoint>& found);
  // A segment that starts inside a sphere or a box does not cross it.
  std::optional<Crossing> Cross(const Vector3& from, const Vector3& to) const;

  Collider* owner = nullptr;
  Body* body = nullptr;
  Matrix4 localToBody{1};
  uint32_t layerBit = 1;
  bool isTrigger = false;
  float friction = 0;
  float bounciness = 0;

  uint64_t serial = 0;  // order of entry into the world; it keeps results independent of addresses
  btDbvtNode* leaf = nullptr;

 private:
  NearPoint NearestOnSphere(const Vector3& point);
  NearPoint NearestOnBox(const Vector3& point);
  void FindNearTriangles(const Vector3& point, float reach, std::vector<NearPoint>& found);

  Kind kind = Kind::Sphere;
  Vector3 localCenter{0};
  Vector3 localExtents{0};
  std::shared_ptr<const TriangleTree> mesh;

  Vector3 origin{0};
  glm::mat3 basis{1};
  glm::mat3 inverseBasis{1};
  Vector3 center{0};
  Vector3 extents{0};
  float radius = 0;
};

}  // namespace tg::physics
