/*
 * Places spheres, boxes and triangle meshes in the world, then finds the surface points near a
 * ball's centre and the place where a segment first enters. A Make call sets the local geometry,
 * and Place derives from it the world-space values that the queries read, so Place must run again
 * after a change to the geometry or the transform. Point queries reject by the world bounds before
 * they branch on the kind. Segment queries on boxes and meshes run in local space and bring back
 * the normal alone, since a fraction of the segment is the same in both spaces.
 */
#include "engine/physics/internal/shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tg::physics {
namespace {

constexpr float kTiny = 1e-6f;

// Half extents of the upright box around a transformed one. The absolute values add up the worst
// case of each axis: a square with half extents of 1, turned by 45 degrees, needs about 1.414 on
// both axes.
Vector3 TransformExtents(const glm::mat3& m, const Vector3& extents) {
  return glm::abs(m[0]) * extents.x + glm::abs(m[1]) * extents.y + glm::abs(m[2]) * extents.z;
}

Vector3 NearestOnSegmentToOrigin(const Vector3& a, const Vector3& b) {
  const Vector3 edge = b - a;
  // For a = (-1, 1, 0) and b = (3, 1, 0) the quotient is 4 / 16, which gives (0, 1, 0). Equal ends
  // would divide zero by zero, but FindNearTriangles has dropped triangles without area by then.
  return a + edge * std::clamp(-glm::dot(a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
}

// `normal` is the triangle's unit normal, by the winding a, b, c.
bool LiesUnderOrigin(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& normal) {
  const auto faces = [&](const Vector3& p, const Vector3& q) {
    return glm::dot(glm::cross(p, q - p), normal) >= 0;
  };
  return faces(a, b) && faces(b, c) && faces(c, a);
}

Vector3 NearestOnEdgesToOrigin(const Vector3& a, const Vector3& b, const Vector3& c) {
  return std::min(
      {NearestOnSegmentToOrigin(a, b), NearestOnSegmentToOrigin(b, c),
       NearestOnSegmentToOrigin(c, a)},
      [](const Vector3& p, const Vector3& q) { return glm::dot(p, p) < glm::dot(q, q); });
}

std::optional<Crossing> CrossSphere(const Vector3& start, const Vector3& path, float radius) {
  const float a = glm::dot(path, path);
  const float b = glm::dot(start, path);
  const float c = glm::dot(start, start) - radius * radius;
  const float discriminant = b * b - a * c;
  // A start inside the sphere has c <= 0, and a path that leads away has b >= 0. A path of no
  // length has b = 0 and leaves here too, before the division by a.
  if (c <= 0 || b >= 0 || discriminant < 0) return std::nullopt;
  const float fraction = (-b - std::sqrt(discriminant)) / a;
  if (fraction > 1) return std::nullopt;
  return Crossing{fraction, start + path * fraction};
}

std::optional<Crossing> CrossBox(const Vector3& start, const Vector3& path,
                                 const Vector3& extents) {
  // Keeps the latest entry and the earliest exit over the three axes. From x = -3 along a path of
  // 4 into a half extent of 1, the entry is at 0.5 and the exit at 1. A start inside all three
  // slabs leaves the entry negative, which is rejected below.
  Crossing entry{-1, Vector3(0)};
  float exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // A path parallel to these two faces stays between them or outside them for its whole length,
    // and must not be divided by.
    if (std::abs(path[axis]) < kTiny) {
      if (std::abs(start[axis]) > extents[axis]) return std::nullopt;
      continue;
    }
    const float side = path[axis] > 0 ? -1.0f : 1.0f;
    const float enters = (side * extents[axis] - start[axis]) / path[axis];
    exit = std::min(exit, (-side * extents[axis] - start[axis]) / path[axis]);
    if (enters > entry.fraction) {
      entry = {enters, Vector3(0)};
      entry.normal[axis] = side;
    }
  }
  if (entry.fraction < 0 || entry.fraction > exit) return std::nullopt;
  return entry;
}

}  // namespace

void Shape::MakeSphere(const Vector3& sphereCenter, float sphereRadius) {
  kind = Kind::Sphere;
  localCenter = sphereCenter;
  localExtents = Vector3(sphereRadius);
}

void Shape::MakeBox(const Vector3& boxCenter, const Vector3& size) {
  kind = Kind::Box;
  localCenter = boxCenter;
  localExtents = glm::abs(size) / 2.0f;
}

void Shape::MakeMesh(std::shared_ptr<const TriangleTree> triangles) {
  kind = Kind::Mesh;
  mesh = std::move(triangles);
  localCenter = (mesh->Min() + mesh->Max()) / 2.0f;
  localExtents = (mesh->Max() - mesh->Min()) / 2.0f;
}

void Shape::Place(const Matrix4& localToWorld) {
  origin = Vector3(localToWorld[3]);
  basis = glm::mat3(localToWorld);
  center = origin + basis * localCenter;
  if (kind == Kind::Sphere) {
    // A sphere stays a sphere under uneven scale and takes the largest: a radius of 0.5 scaled by
    // (1, 2, 1) becomes 1.
    const float scale =
        std::max({glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2])});
    radius = localExtents.x * scale;
    extents = Vector3(radius);
    return;
  }
  // Pop-in animations pass through a scale of zero, which has no inverse.
  if (std::abs(glm::determinant(basis)) < kTiny * kTiny) basis = glm::mat3(std::sqrt(kTiny));
  inverseBasis = glm::inverse(basis);
  extents = TransformExtents(basis, localExtents);
}

glm::mat3 Shape::HalfEdges() const {
  return {basis[0] * localExtents.x, basis[1] * localExtents.y, basis[2] * localExtents.z};
}

void Shape::FindNearPoints(const Vector3& point, float reach, std::vector<NearPoint>& found) {
  if (glm::any(glm::greaterThan(glm::abs(point - center), extents + reach))) return;
  if (kind == Kind::Mesh) return FindNearTriangles(point, reach, found);
  const NearPoint nearest = kind == Kind::Sphere ? NearestOnSphere(point) : NearestOnBox(point);
  if (nearest.distance <= reach) found.push_back(nearest);
}

NearPoint Shape::NearestOnSphere(const Vector3& point) {
  const float between = glm::distance(point, center);
  const Vector3 normal = between > kTiny ? (point - center) / between : kUp;
  return {normal * (radius - between), normal, between - radius, this};
}

NearPoint Shape::NearestOnBox(const Vector3& point) {
  const Vector3 local = inverseBasis * (point - center);
  // Clamping each axis by itself finds the nearest point as long as the axes of the basis are at
  // right angles. Inside the box the clamp changes nothing and the offset is zero.
  const Vector3 offset = basis * (glm::clamp(local, -localExtents, localExtents) - local);
  if (const float distance = glm::length(offset); distance > kTiny) {
    return {offset, -offset / distance, distance, this};
  }
  // From inside, the way out is through the nearest face. At local (0.9, 0, 0) in an unscaled box
  // with half extents of 1, x has a depth of 0.1 and wins with a distance of -0.1.
  NearPoint wayOut{.distance = -kInfinity};
  for (int axis = 0; axis < 3; ++axis) {
    const float scale = glm::length(basis[axis]);
    const float depth = (localExtents[axis] - std::abs(local[axis])) * scale;
    const Vector3 normal = basis[axis] / std::copysign(scale, local[axis]);
    if (-depth > wayOut.distance) wayOut = {normal * depth, normal, -depth, this};
  }
  return wayOut;
}

void Shape::FindNearTriangles(const Vector3& point, float reach, std::vector<NearPoint>& found) {
  const Vector3 local = inverseBasis * (point - origin);
  const Vector3 localReach = TransformExtents(inverseBasis, Vector3(reach));
  mesh->ForEachTriangle(
      local - localReach, local + localReach, [&](Vector3 a, Vector3 b, Vector3 c) {
        // The corners are made relative to the point while still in local space, so the large
        // translation never enters, and the helpers above can take the point as their origin.
        a = basis * (a - local);
        b = basis * (b - local);
        c = basis * (c - local);
        const Vector3 across = glm::cross(b - a, c - a);
        const float doubleArea = glm::length(across);
        if (doubleArea < kTiny) return;
        const Vector3 face = across / doubleArea;
        // No point of a triangle is nearer than its plane, so this spares the edge tests.
        if (std::abs(glm::dot(a, face)) > reach) return;
        const bool isWithinFace = LiesUnderOrigin(a, b, c, face);
        const Vector3 offset =
            isWithinFace ? face * glm::dot(a, face) : NearestOnEdgesToOrigin(a, b, c);
        const float distance = glm::length(offset);
        if (distance > reach) return;
        // The normal points to the side the centre is on, which makes both sides solid. The
        // winding decides only when the centre lies on the surface itself.
        found.push_back({offset, distance > kTiny ? -offset / distance : face, distance, this,
                         isWithinFace, face});
      });
}

std::optional<Crossing> Shape::Cross(const Vector3& from, const Vector3& to) const {
  std::optional<Crossing> crossing;
  if (kind == Kind::Sphere) {
    crossing = CrossSphere(from - center, to - from, radius);
  } else {
    const Vector3 start = inverseBasis * (from - origin);
    const Vector3 path = inverseBasis * (to - from);
    crossing = kind == Kind::Box ? CrossBox(start - localCenter, path, localExtents)
                                 : mesh->Cross(start, start + path);
    // The inverse transpose keeps a normal square to its surface under uneven scale. With x
    // doubled, (1, 1, 0) becomes (0.5, 1, 0), still perpendicular to the stretched direction (-2,
    // 1, 0).
    if (crossing) crossing->normal = glm::transpose(inverseBasis) * crossing->normal;
  }
  if (crossing) crossing->normal = glm::normalize(crossing->normal);
  return crossing;
}

}  // namespace tg::physics
