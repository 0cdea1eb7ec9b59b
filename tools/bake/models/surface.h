// Loose triangles while a model is being made, and the operations that all recipes share.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/mesh.h"

namespace tg {

struct Corner : MeshVertex {
  Vector3 rest{0};  // where it was before its part was deformed, so that paint follows a bend
};

struct Facet {
  std::array<Corner, 3> corners;
  std::string material;

  // Its length is twice the facet's area.
  Vector3 AreaNormal() const;
  Vector3 RestCenter() const;
};

class Surface {
 public:
  using Ring = std::vector<Vector3>;
  using Field = std::function<float(const Corner&)>;

  std::vector<Facet> facets;

  void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
  // Joins equally long, closed rings. Seen from where the later rings lie, each runs clockwise.
  void AddLoft(const std::vector<Ring>& rings);
  void Append(const Surface& other);

  void ForEachCorner(const std::function<void(Corner&)>& visit);
  Bounds GetBounds() const;

  Surface Transformed(const Matrix4& transform) const;
  // Moves every point; normals follow.
  void Warp(const std::function<Vector3(Vector3)>& move);
  void TurnInsideOut();
  // Blends the normals of facets that meet at less than the angle, in degrees.
  void Shade(float creaseAngle);
  // Splits the facets along the field's zero line, and returns that line's segments.
  std::vector<std::array<Corner, 2>> Split(const Field& field);
  // Drops all beyond the plane, and closes the cut, which should be convex.
  void Slice(Vector3 normal, float distance, bool cap);
};

}  // namespace tg
