/*
 * Builds triangle meshes from a few dimensions, chiefly by stacking rings of points and joining
 * them with Surface::AddLoft. Sphere, Dome and Cylinder draw a profile with AddArc and hand it to
 * Lathe; Box, Tube and the sides of Extrusion make their own rings, while Icosphere and Blob place
 * triangles directly. Rings in one loft need equal point counts and must run anticlockwise seen
 * from the end they advance towards, or the faces point inwards. Lathe and Tube close their ends
 * with rings shrunk to one point, which works because AddTriangle drops triangles without area.
 */
#include "bake/models/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/catmull_rom.h"

namespace tg::shapes {
namespace {

constexpr float kHalfTurn = kPi;
constexpr float kQuarterTurn = kHalfTurn / 2;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Both ends are included, so 4 steps add 5 points. Zero steps add just the point at `from`, which
// Cylinder and Box use for square corners.
void AddArc(std::vector<Vector2>& points, Vector2 center, float radius, float from, float to,
            int steps) {
  for (int i = 0; i <= steps; ++i) {
    const float angle = glm::mix(from, to, static_cast<float>(i) / std::max(steps, 1));
    points.push_back(center + radius * Vector2(std::cos(angle), std::sin(angle)));
  }
}

// The corner must turn strictly left, and no other outline point may lie in or on the triangle.
// Points are compared by value, so a second copy of a, b or c does not block the ear.
bool IsEar(const std::vector<Vector2>& outline, Vector2 a, Vector2 b, Vector2 c) {
  if (Cross(b - a, c - b) <= 0) return false;
  return std::ranges::none_of(outline, [&](Vector2 p) {
    return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
           Cross(a - c, p - c) >= 0;
  });
}

// Fills an anticlockwise outline by clipping ears, shortest first. It faces +z.
Surface Fill(std::vector<Vector2> outline, float z) {
  Surface surface;
  while (outline.size() >= 3) {
    const size_t count = outline.size();
    const auto at = [&](size_t i) { return outline[i % count]; };
    // If no ear is found, `best` stays 0 and that corner is clipped anyway, so each pass removes
    // one point and the loop ends.
    size_t best = 0;
    float shortest = INFINITY;
    for (size_t i = 0; i < count; ++i) {
      const float length = glm::distance(at(i), at(i + 2));
      if (length < shortest && IsEar(outline, at(i), at(i + 1), at(i + 2))) {
        best = i;
        shortest = length;
      }
    }
    surface.AddTriangle({at(best), z}, {at(best + 1), z}, {at(best + 2), z});
    outline.erase(outline.begin() + (best + 1) % count);
  }
  return surface;
}

// Moves each point to the left of its path, which is inwards for an anticlockwise outline.
// Neighbouring points must differ, or normalize divides by zero.
std::vector<Vector2> Inset(const std::vector<Vector2>& outline, float distance) {
  std::vector<Vector2> result;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vector2 in = glm::normalize(outline[i] - outline[(i + count - 1) % count]);
    const Vector2 out = glm::normalize(outline[(i + 1) % count] - outline[i]);
    // This length keeps the point `distance` away from both edges: directions (1, 0) and (0, 1)
    // give (1, 1), a shift of (-1, 1) * distance. The floor of 0.25 stops hairpin corners from
    // shooting far off.
    const Vector2 along = (in + out) / std::max(1 + glm::dot(in, out), 0.25f);
    result.push_back(outline[i] + Vector2(-along.y, along.x) * distance);
  }
  return result;
}

Surface::Ring AtDepth(const std::vector<Vector2>& outline, float z) {
  Surface::Ring ring;
  for (Vector2 point : outline) ring.emplace_back(point, z);
  return ring;
}

// Equal inputs come out blend / 4 lower; inputs at least `blend` apart give the plain minimum.
// `blend` must be above zero.
float SmoothMin(float a, float b, float blend) {
  const float overlap = std::max(blend - std::abs(a - b), 0.0f) / blend;
  return std::min(a, b) - overlap * overlap * blend / 4;
}

// A signed distance, negative inside the solid. Balls apply in list order, so a carving ball cuts
// just those listed before it.
struct BlobField {
  std::span<const Vector4> balls;
  float blend;

  float operator()(Vector3 point) const {
    float distance = 1e6f;
    for (Vector4 ball : balls) {
      const float own = glm::distance(point, Vector3(ball)) - std::abs(ball.w);
      // Carving is a smooth maximum of the distance so far and the negated ball, written as a
      // negated SmoothMin.
      distance = ball.w >= 0 ? SmoothMin(distance, own, blend) : -SmoothMin(-distance, own, blend);
    }
    return distance;
  }

  // Walks along the field's slope by the distance still left. Four steps are used because blending
  // and carving make the field an approximate distance.
  Vector3 NearestOnSurface(Vector3 point, float probe) const {
    for (int step = 0; step < 4; ++step) {
      Vector3 slope;
      for (int axis = 0; axis < 3; ++axis) {
        Vector3 offset(0);
        offset[axis] = probe;
        slope[axis] = (*this)(point + offset) - (*this)(point - offset);
      }
      // Where the slope vanishes, as at a ball's centre, the point stays put rather than becoming
      // NaN.
      if (glm::length(slope) > 0) point -= glm::normalize(slope) * (*this)(point);
    }
    return point;
  }
};

}  // namespace

// Four points at 3 steps give 10 when open, with the last point added at the end, and 12 when
// closed, where the first is not repeated. An open curve needs at least two points.
std::vector<Vector4> Curve(std::span<const Vector4> points, int steps, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) {
    if (closed) return points[(i + count) % count];
    // Beyond an open end, the end segment is mirrored to supply the missing neighbour.
    if (i < 0) return 2.0f * points[0] - points[1];
    return i < count ? points[i] : 2.0f * points[count - 1] - points[count - 2];
  };
  std::vector<Vector4> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      curve.push_back(CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), t));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

Surface Lathe(std::span<const Vector2> profile, int sides, bool capped) {
  std::vector<Surface::Ring> rings;
  const auto addRing = [&](float radius, float height) {
    Surface::Ring& ring = rings.emplace_back();
    for (int i = 0; i < sides; ++i) {
      // Half a step round, so that a flat side and not an edge faces the front.
      const float angle = kHalfTurn * (1 + (2.0f * i + 1) / sides);
      ring.emplace_back(radius * std::sin(angle), height, radius * std::cos(angle));
    }
  };
  if (capped) addRing(0, profile.front().y);
  // The cosine of a quarter turn is not quite zero in floats, so tiny radii are snapped to make
  // the points at a pole coincide.
  for (Vector2 point : profile) addRing(point.x < 1e-5f ? 0 : point.x, point.y);
  if (capped) addRing(0, profile.back().y);
  Surface surface;
  surface.AddLoft(rings);
  return surface;
}

Surface Sphere(int sides) {
  std::vector<Vector2> profile;
  // Bands match the sides in angle: 16 sides give 8 bands of 22.5 degrees, and Dome gives 4 over
  // its quarter turn.
  AddArc(profile, {0, 0}, 1, -kQuarterTurn, kQuarterTurn, std::max(2, (sides + 1) / 2));
  return Lathe(profile, sides);
}

Surface Dome(int sides) {
  std::vector<Vector2> profile;
  AddArc(profile, {0, 0}, 1, 0, kQuarterTurn, std::max(2, (sides + 2) / 4));
  return Lathe(profile, sides);
}

Surface Icosphere(int detail) {
  const auto vertex = [](int i) {
    const float angle = i * kHalfTurn / 5;
    // Radius 2 at heights 1 and -1, once normalized, gives the ten icosahedron corners between the
    // poles, alternating up and down every 36 degrees.
    return glm::normalize(Vector3(2 * std::sin(angle), i % 2 ? -1 : 1, 2 * std::cos(angle)));
  };
  Surface surface;
  for (int i = 0; i < 10; i += 2) {
    surface.AddTriangle({0, 1, 0}, vertex(i), vertex(i + 2));
    surface.AddTriangle(vertex(i), vertex(i + 1), vertex(i + 2));
    surface.AddTriangle(vertex(i + 1), vertex(i + 3), vertex(i + 2));
    surface.AddTriangle({0, -1, 0}, vertex(i + 3), vertex(i + 1));
  }
  for (int level = 0; level < detail; ++level) {
    Surface finer;
    for (const Facet& facet : surface.facets) {
      const auto corner = [&](int i) { return facet.corners[i % 3].position; };
      // Normalizing lifts each midpoint on to the unit sphere, so finer levels grow rounder rather
      // than just denser.
      const auto middle = [&](int i) { return glm::normalize(corner(i) + corner(i + 1)); };
      for (int i = 0; i < 3; ++i) finer.AddTriangle(corner(i), middle(i), middle(i + 2));
      finer.AddTriangle(middle(0), middle(1), middle(2));
    }
    surface = std::move(finer);
  }
  return surface;
}

Surface Cylinder(float bottomRadius, float topRadius, float height, float rounding, int sides,
                 int rows) {
  const int steps = rounding > 0 ? std::max(1, (sides + 2) / 6) : 0;
  // The limits keep each arc from crossing the axis or meeting the other arc.
  const float low = std::min({rounding, bottomRadius, height / 2});
  const float high = std::min({rounding, topRadius, height / 2});
  std::vector<Vector2> profile;
  AddArc(profile, {bottomRadius - low, low}, low, -kQuarterTurn, 0, steps);
  const Vector2 foot = profile.back();
  // The wall's end points come from the two arcs, so 3 rows add only 2 points here.
  for (int row = 1; row < rows; ++row) {
    profile.push_back(
        Lerp(foot, Vector2(topRadius, height - high), static_cast<float>(row) / rows));
  }
  AddArc(profile, {topRadius - high, height - high}, high, 0, kQuarterTurn, steps);
  return Lathe(profile, sides);
}

Surface Box(Vector3 size, float rounding, int steps) {
  rounding = std::min({rounding, size.x / 2, size.y / 2, size.z / 2});
  const Vector3 core = size / 2.0f - rounding;
  std::vector<Vector2> arc;
  AddArc(arc, {0, 0}, rounding, 0, kQuarterTurn, rounding > 0 ? steps : 0);
  std::vector<Surface::Ring> rings;
  // Goes round the four corners, turning u and v a quarter each time. `spread` runs from 0, where
  // a corner's arc shrinks to one point, up to `rounding`, where it is full size.
  const auto addRing = [&](float spread, float height) {
    Surface::Ring& ring = rings.emplace_back();
    Vector2 u(0, 1), v(1, 0);
    for (int quarter = 0; quarter < 4; ++quarter) {
      for (Vector2 point : arc) {
        const Vector2 bulge = (u * point.x + v * point.y) * (rounding > 0 ? spread / rounding : 0);
        const Vector2 flat = (u + v) * Vector2(core.x, core.z) + bulge;
        ring.emplace_back(flat.x, height, flat.y);
      }
      u = std::exchange(v, -u);
    }
  };
  for (Vector2 point : arc) addRing(point.y, -core.y - point.x);
  for (Vector2 point : arc) addRing(point.x, core.y + point.y);
  Surface surface;
  surface.AddLoft(rings);
  // The outermost rings have practically no spread, so the first point of each quarter is enough
  // to span the flat cap.
  const auto corner = [&](const Surface::Ring& ring, int i) { return ring[i * arc.size()]; };
  const Surface::Ring& top = rings.back();
  const Surface::Ring& bottom = rings.front();
  for (int i : {1, 2}) {
    surface.AddTriangle(corner(top, 0), corner(top, i), corner(top, i + 1));
    surface.AddTriangle(corner(bottom, 0), corner(bottom, i + 1), corner(bottom, i));
  }
  return surface;
}

Surface Extrusion(std::vector<Vector2> outline, float depth, float bevel) {
  // Repeated neighbours, including a last point equal to the first, would give Inset an edge
  // without direction.
  outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
  if (outline.front() == outline.back()) outline.pop_back();
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  // A negative sum means clockwise, while Fill, Inset and the loft need anticlockwise.
  if (area < 0) std::ranges::reverse(outline);

  const float half = depth / 2;
  // Depth 1 with bevel 0.1 puts the rings at -0.5, -0.4, 0.4 and 0.5.
  const float shoulder = std::max(half - bevel, 0.0f);
  const std::vector<Vector2> face = Inset(outline, bevel);
  // Fill faces +z, so the back is turned round before the front is appended.
  Surface surface = Fill(face, -half);
  surface.TurnInsideOut();
  surface.Append(Fill(face, half));
  surface.AddLoft({AtDepth(face, -half), AtDepth(outline, -shoulder), AtDepth(outline, shoulder),
                   AtDepth(face, half)});
  return surface;
}

Surface Tube(std::span<const Vector4> path, int sides, bool closed) {
  const int count = static_cast<int>(path.size());
  const auto at = [&](int i) {
    return Vector3(path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]);
  };
  std::vector<Surface::Ring> rings;
  if (!closed) rings.emplace_back(sides, at(0));
  Vector3 u(0);
  for (int i = 0; i < count; ++i) {
    // Taken across both neighbours, so these must not coincide: an open path needs two distinct
    // points, a closed one at least three.
    const Vector3 forward = glm::normalize(at(i + 1) - at(i - 1));
    if (i == 0) u = std::abs(forward.z) < 0.9f ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    // Carrying u on from the previous ring, and just squaring it to the new direction, keeps the
    // tube from twisting suddenly.
    u = glm::normalize(u - forward * glm::dot(u, forward));
    const Vector3 v = glm::cross(forward, u);
    Surface::Ring& ring = rings.emplace_back();
    for (int side = 0; side < sides; ++side) {
      const float angle = kHalfTurn * (2.0f * side + 1) / sides;
      ring.push_back(at(i) +
                     (u * std::cos(angle) + v * std::sin(angle)) * std::max(path[i].w, 0.f));
    }
  }
  rings.push_back(closed ? rings.front() : Surface::Ring(sides, at(count - 1)));
  Surface surface;
  surface.AddLoft(rings);
  return surface;
}

// Surface nets: a quad across every grid edge that the surface crosses, pulled on to the surface.
Surface Blob(std::span<const Vector4> balls, float blend, int cells) {
  const BlobField field{balls, std::max(blend, 1e-4f)};
  Bounds box;
  for (Vector4 ball : balls) {
    box.Include(Vector3(ball) + std::max(ball.w, 0.0f));
    box.Include(Vector3(ball) - std::max(ball.w, 0.0f));
  }
  const float cell = std::max({box.Size().x, box.Size().y, box.Size().z}) / cells;
  // Blending can swell the surface past the balls, so the grid reaches further. One ball of radius
  // 1 with blend 0.5 and 8 cells has cells of 0.25 and reaches (1 + 0.5) / 0.25 + 1 = 7 cells each
  // way.
  const glm::ivec3 reach(glm::ceil((box.Size() / 2.0f + blend) / cell) + 1.0f);
  Surface surface;
  const auto crossEdge = [&](Vector3 from, int axis) {
    Vector3 along(0), u(0), v(0);
    along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
    const auto place = [&](Vector3 grid) { return box.Center() + grid * cell; };
    const bool inside = field(place(from)) < 0;
    if (inside == (field(place(from + along)) < 0)) return;
    // u, v and `along` are right-handed, so the quad faces along the axis; swapping turns it when
    // the solid lies at the far end.
    if (!inside) std::swap(u, v);
    const auto corner = [&](Vector3 offset) {
      // Corners start at the centres of the four cells round the edge. Other edges of a cell start
      // from the same centre, so neighbouring quads meet without gaps.
      return field.NearestOnSurface(place(from + (along + offset) / 2.0f), cell / 8);
    };
    surface.AddTriangle(corner(-u - v), corner(u - v), corner(u + v));
    surface.AddTriangle(corner(-u - v), corner(u + v), corner(v - u));
  };
  for (int x = -reach.x; x < reach.x; ++x) {
    for (int y = -reach.y; y < reach.y; ++y) {
      for (int z = -reach.z; z < reach.z; ++z) {
        for (int axis = 0; axis < 3; ++axis) crossEdge(Vector3(x, y, z), axis);
      }
    }
  }
  return surface;
}

}  // namespace tg::shapes
