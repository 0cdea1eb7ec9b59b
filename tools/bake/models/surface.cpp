/*
 * Holds a mesh as separate triangles whose corners each carry their own position, normal and other
 * values, so nothing is shared between neighbours. Winding decides which way a facet faces, and
 * code that mirrors or flips one swaps corners 1 and 2 to keep it in step with the normals. Shade
 * finds neighbours by rounded position and rebuilds normals from the current shape, replacing
 * those left by Warp or Transformed. Slice builds on Split, which cuts facets along the zero line
 * of a field.
 */
#include "bake/models/surface.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace tg {
namespace {

constexpr float kWeldsPerMetre = 4096;
constexpr float kOnTheLine = 1e-5f;

// The fallback avoids dividing by zero, for instance when two opposite normals cancel out.
Vector3 UnitOr(Vector3 vector, Vector3 fallback) {
  const float length = glm::length(vector);
  return length > 1e-14f ? vector / length : fallback;
}

Corner Between(const Corner& a, const Corner& b, float t) {
  // Starting from a copy keeps a's value for anything not blended below.
  Corner corner = a;
  corner.position = glm::mix(a.position, b.position, t);
  corner.rest = glm::mix(a.rest, b.rest, t);
  corner.normal = UnitOr(glm::mix(a.normal, b.normal, t), a.normal);
  corner.uv = glm::mix(a.uv, b.uv, t);
  corner.color = glm::mix(a.color, b.color, t);
  return corner;
}

std::array<long, 3> WeldKey(Vector3 point) {
  point *= kWeldsPerMetre;
  return {std::lround(point.x), std::lround(point.y), std::lround(point.z)};
}

float AngleAt(const Facet& facet, int corner) {
  const auto edge = [&](int to) {
    return UnitOr(facet.corners[to % 3].position - facet.corners[corner].position, {0, 0, 0});
  };
  // Rounding can push the dot product just past 1, where acos would return NaN.
  return std::acos(std::clamp(glm::dot(edge(corner + 1), edge(corner + 2)), -1.0f, 1.0f));
}

// Works for convex polygons, such as the pieces of a cut triangle. Fewer than three corners add
// nothing.
void AddFan(std::vector<Facet>& facets, const std::vector<Corner>& polygon,
            const std::string& material) {
  for (size_t i = 2; i < polygon.size(); ++i) {
    facets.push_back({{polygon[0], polygon[i - 1], polygon[i]}, material});
  }
}

}  // namespace

// Its length is twice the area, and it points to the side from which the corners run
// anticlockwise.
Vector3 Facet::AreaNormal() const {
  return glm::cross(corners[1].position - corners[0].position,
                    corners[2].position - corners[0].position);
}

Vector3 Facet::RestCenter() const {
  return (corners[0].rest + corners[1].rest + corners[2].rest) / 3.0f;
}

void Surface::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
  const Vector3 normal = glm::cross(b - a, c - a);
  // Dropping slivers here lets lofts use rings that have collapsed to a point.
  if (glm::length(normal) < 1e-8f) return;
  Facet& facet = facets.emplace_back();
  const std::array points{a, b, c};
  for (int i = 0; i < 3; ++i) {
    // `rest` keeps the position as built; Transformed and Warp move only `position`.
    facet.corners[i].position = facet.corners[i].rest = points[i];
    facet.corners[i].normal = glm::normalize(normal);
  }
}

// Joins each ring to the next and wraps round, making two triangles per point: 5 rings of 8 points
// give up to 64. No ring may have fewer points than the one before it.
void Surface::AddLoft(const std::vector<Ring>& rings) {
  for (size_t row = 1; row < rings.size(); ++row) {
    const Ring& low = rings[row - 1];
    const Ring& high = rings[row];
    for (size_t i = 0; i < low.size(); ++i) {
      const size_t next = (i + 1) % low.size();
      AddTriangle(low[i], low[next], high[next]);
      AddTriangle(low[i], high[next], high[i]);
    }
  }
}

void Surface::Append(const Surface& other) {
  facets.insert(facets.end(), other.facets.begin(), other.facets.end());
}

void Surface::ForEachCorner(const std::function<void(Corner&)>& visit) {
  for (Facet& facet : facets) std::ranges::for_each(facet.corners, std::cref(visit));
}

Bounds Surface::GetBounds() const {
  Bounds bounds;
  for (const Facet& facet : facets) {
    for (const Corner& corner : facet.corners) bounds.Include(corner.position);
  }
  return bounds;
}

Surface Surface::Transformed(const Matrix4& transform) const {
  // The inverse transpose keeps normals square to the surface under uneven scaling. The matrix
  // must be invertible.
  const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(transform)));
  const bool mirrors = glm::determinant(turnNormal) < 0;
  Surface result = *this;
  for (Facet& facet : result.facets) {
    for (Corner& corner : facet.corners) {
      corner.position = transform * Vector4(corner.position, 1);
      corner.normal = UnitOr(turnNormal * corner.normal, corner.normal);
    }
    if (mirrors) std::swap(facet.corners[1], facet.corners[2]);
  }
  return result;
}

// `move` is called three times per corner and should depend on position alone, or corners that
// coincide would drift apart. The normals must be of unit length beforehand.
void Surface::Warp(const std::function<Vector3(Vector3)>& move) {
  constexpr float kProbe = 0.004f;
  ForEachCorner([&](Corner& corner) {
    const Vector3 side = std::abs(corner.normal.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
    const Vector3 u = glm::normalize(glm::cross(side, corner.normal)) * kProbe;
    const Vector3 v = glm::cross(corner.normal, u);
    const Vector3 moved = move(corner.position);
    // Moving two small steps along the surface shows how it tilts; u and v are ordered so that an
    // unchanged shape keeps its normal.
    const Vector3 normal =
        glm::cross(move(corner.position + u) - moved, move(corner.position + v) - moved);
    corner.position = moved;
    corner.normal = UnitOr(normal, corner.normal);
  });
}

void Surface::TurnInsideOut() {
  for (Facet& facet : facets) std::swap(facet.corners[1], facet.corners[2]);
  ForEachCorner([](Corner& corner) { corner.normal = -corner.normal; });
}

void Surface::Shade(float creaseAngle) {
  struct Neighbour {
    Vector3 normal;
    float weight;
  };
  std::map<std::array<long, 3>, std::vector<Neighbour>> meeting;
  for (const Facet& facet : facets) {
    const Vector3 normal = UnitOr(facet.AreaNormal(), facet.corners[0].normal);
    for (int i = 0; i < 3; ++i) {
      // Weighting by angle keeps the result from depending on how many triangles a flat face was
      // cut into.
      meeting[WeldKey(facet.corners[i].position)].push_back({normal, AngleAt(facet, i)});
    }
  }
  // The small slack lets facets join that meet at exactly the crease angle. On a cube, 30 degrees
  // leaves the faces flat, while 90 blends all three at a corner.
  const float leastCosine = std::cos(glm::radians(creaseAngle)) - 1e-4f;
  for (Facet& facet : facets) {
    const Vector3 own = UnitOr(facet.AreaNormal(), facet.corners[0].normal);
    for (Corner& corner : facet.corners) {
      Vector3 sum(0);
      for (const Neighbour& other : meeting[WeldKey(corner.position)]) {
        if (glm::dot(other.normal, own) >= leastCosine) sum += other.normal * other.weight;
      }
      corner.normal = UnitOr(sum, own);
    }
  }
}

// Replaces the facets with pieces that each lie on one side of zero, and returns the segments
// along the cut.
std::vector<std::array<Corner, 2>> Surface::Split(const Field& field) {
  std::vector<Facet> result;
  std::vector<std::array<Corner, 2>> line;
  for (Facet& facet : facets) {
    std::array<float, 3> values{};
    for (int i = 0; i < 3; ++i) {
      const float value = field(facet.corners[i]);
      // Snapping near misses to zero avoids cutting off needle-thin pieces.
      values[i] = std::abs(value) < kOnTheLine ? 0 : value;
    }
    std::vector<Corner> below, above, on;
    for (int i = 0; i < 3; ++i) {
      const int next = (i + 1) % 3;
      if (values[i] <= 0) below.push_back(facet.corners[i]);
      if (values[i] >= 0) above.push_back(facet.corners[i]);
      if (values[i] == 0) on.push_back(facet.corners[i]);
      if (values[i] * values[next] >= 0) continue;
      // Values of -1 and 3 give 0.25, a quarter of the way along the edge.
      const float t = values[i] / (values[i] - values[next]);
      on.push_back(Between(facet.corners[i], facet.corners[next], t));
      below.push_back(on.back());
      above.push_back(on.back());
    }
    // An edge lying on the line belongs to two facets; asking for area below records it from the
    // lower one alone.
    if (on.size() == 2 && below.size() > 2) line.push_back({on[0], on[1]});
    AddFan(result, below, facet.material);
    // A facet lying wholly on the line has already gone in with `below`, and would otherwise be
    // added twice.
    if (on.size() < 3) AddFan(result, above, facet.material);
  }
  facets = std::move(result);
  return line;
}

// Removes what lies beyond `distance` along `normal`, which should be of unit length since the cap
// uses it unchanged.
void Surface::Slice(Vector3 normal, float distance, bool cap) {
  const Field beyond = [&](const Corner& corner) {
    return glm::dot(corner.position, normal) - distance;
  };
  const auto line = Split(beyond);
  // After Split no facet straddles the plane, so the sum of its corners tells its side.
  std::erase_if(facets, [&](const Facet& facet) {
    return beyond(facet.corners[0]) + beyond(facet.corners[1]) + beyond(facet.corners[2]) >
           3 * kOnTheLine;
  });
  if (!cap || line.empty() || facets.empty()) return;

  Corner middle = line[0][0];
  for (size_t i = 0; i < line.size(); ++i) {
    // A running mean: weights of 1, 1/2, 1/3 and so on give each segment's midpoint an equal
    // share.
    middle = Between(middle, Between(line[i][0], line[i][1], 0.5f), 1.0f / (i + 1));
  }
  for (const auto& [from, to] : line) {
    Facet facet{{middle, from, to}, facets[0].material};
    // Segments come in no fixed direction, so each cap triangle is turned to face along the
    // normal.
    if (glm::dot(facet.AreaNormal(), normal) < 0) std::swap(facet.corners[1], facet.corners[2]);
    for (Corner& corner : facet.corners) corner.normal = normal;
    facets.push_back(facet);
  }
}

}  // namespace tg
