/*
 * Builds meshes along a spline, by sweeping a cross-section or by laying copies of meshes on it.
 * SplineUser::Rebuild finds the spline, has the subclass's Build fill a mesh in the spline's
 * space, moves it into the object's own space and hands it to the renderer. UpdateCollider passes
 * on that same result, so it comes after. Both Builds work through Length and SampleAt, which map
 * them onto the stretch between `from` and `to`.
 */
#include "engine/render/spline_users.h"

#include <deque>

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace tg {
namespace {

using Row = std::vector<Vector3>;

// Collects the strips of a swept section.
struct Sweep {
  // Indexed by row along the line, then by column across the section. All rows must be in before
  // AddStrip, whose normals look at the next row too.
  std::vector<Row> rows;
  float rowSpacing = 0;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;

  Vector3 StripNormal(size_t row, size_t strip, size_t column) const {
    const Vector3 along =
        rows[std::min(row + 1, rows.size() - 1)][column] - rows[row - (row > 0)][column];
    return Normalized(glm::cross(along, rows[row][strip + 1] - rows[row][strip]));
  }

  // Two strips that meet at less than the crease angle get the same normal at their shared column,
  // so the edge looks smooth. With a crease of 40, a bend of 30 degrees is smoothed and one of 90
  // stays sharp.
  Vector3 Normal(size_t row, size_t strip, size_t column, float crease) const {
    const Vector3 own = StripNormal(row, strip, column);
    if (column == 0 || column + 1 == rows[row].size()) return IsZero(own) ? kUp : own;
    const Vector3 other = StripNormal(row, column == strip ? strip - 1 : strip + 1, column);
    const Vector3 normal = Normalized(AngleBetween(own, other) < crease ? own + other : own);
    return IsZero(normal) ? kUp : normal;
  }

  void AddStrip(size_t strip, const Vector2& across, const Color& color, float crease) {
    for (size_t row = 0; row < rows.size(); ++row) {
      const auto next = static_cast<uint32_t>(vertices.size());
      // Strips share no vertices, so that each has its own colour and normals. In an empty sweep
      // the second row starts at 2, which gives the triangles 0, 2, 3 and 0, 3, 1.
      if (row > 0)
        indices.insert(indices.end(), {next - 2, next, next + 1, next - 2, next + 1, next - 1});
      for (int side = 0; side < 2; ++side) {
        vertices.push_back({rows[row][strip + side],
                            Normal(row, strip, strip + side, crease),
                            {across[side], row * rowSpacing},
                            color});
      }
    }
  }

  // A fan around the first point, hence the need for a convex section: five points give three
  // triangles, two give none. The end is reversed because it faces the other way.
  void AddCap(Row row, const Vector3& normal, const Color& color, bool isEnd) {
    if (isEnd) std::ranges::reverse(row);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vector3& point : row) vertices.push_back({point, normal, {}, color});
    for (uint32_t i = 2; i < row.size(); ++i) {
      indices.insert(indices.end(), {first, first + i - 1, first + i});
    }
  }
};

}  // namespace

REGISTER_COMPONENT(PathMeshGenerator);
REGISTER_COMPONENT(SplineMesh);

void SplineUser::Rebuild() {
  if (!spline) spline = Object()->GetComponentInParent<Spline>();
  if (!spline) return LogError("'{}' has no spline to follow", Object()->Path());
  Mesh built;
  Build(built);
  const Mesh::CombineEntry entry{
      &built, glm::inverse(Object()->WorldMatrix()) * spline->Object()->WorldMatrix()};
  mesh = std::make_shared<Mesh>();
  mesh->Combine({&entry, 1}, false);
  if (auto* renderer = GetComponent<MeshRenderer>()) renderer->SetMesh(mesh);
}

void SplineUser::UpdateCollider() {
  if (auto* collider = GetComponent<MeshCollider>()) collider->SetMesh(mesh);
}

void SplineUser::Describe(Fields& fields) {
  FIELD(spline);
  FIELD(from);
  FIELD(to);
  FIELD(offset);
  FIELD(upright);
}

void SplineUser::OnStart() {
  // Whoever calls Rebuild before the start must call UpdateCollider too, since this then returns
  // at once.
  if (mesh) return;
  Rebuild();
  UpdateCollider();
}

void ReadValue(Fields& fields, const Node& node, SectionPoint& point) {
  if (node.items.size() != 2 && node.items.size() != 3) {
    return Fields::Error(node, "a point of a section is [x, y] or [x, y, colour]");
  }
  for (int i = 0; i < 2; ++i) ReadValue(fields, node.items[i], point.position[i]);
  if (node.items.size() == 3) ReadValue(fields, node.items[2], point.color);
}

void PathMeshGenerator::Describe(Fields& fields) {
  SplineUser::Describe(fields);
  FIELD(section);
  FIELD(width);
  FIELD(slices);
  FIELD(step);
  FIELD(crease);
  FIELD(caps);
  // Both are divisors, `step` in Build and `slices` in SlicedSection.
  if (step <= 0 || slices < 1) fields.Error("'step' and 'slices' must be above 0");
}

// Gives every point a colour, which Build dereferences unchecked: a corner without one takes that
// of the corner before it, at first white. Three corners with 4 slices make 2 * 4 + 1 = 9 points.
std::vector<SectionPoint> PathMeshGenerator::SlicedSection() const {
  const std::vector<SectionPoint> flat{{{-width / 2, 0}, {}}, {{width / 2, 0}, {}}};
  const std::vector<SectionPoint>& corners = section.size() < 2 ? flat : section;
  std::vector<SectionPoint> sliced;
  Color color = kWhite;
  for (size_t i = 0; i + 1 < corners.size(); ++i) {
    color = corners[i].color.value_or(color);
    for (int slice = 0; slice < slices; ++slice) {
      const float t = static_cast<float>(slice) / slices;
      sliced.push_back({Lerp(corners[i].position, corners[i + 1].position, t), color});
    }
  }
  sliced.push_back({corners.back().position, color});
  return sliced;
}

void PathMeshGenerator::Build(Mesh& target) const {
  const std::vector<SectionPoint> points = SlicedSection();
  // A length of 7 with a step of 2 makes 4 steps of 1.75, so the last row falls exactly on the
  // end.
  const int steps = std::max(1, static_cast<int>(std::round(Length() / step)));
  Sweep sweep;
  sweep.rowSpacing = Length() / steps;
  for (int i = 0; i <= steps; ++i) {
    const SplineSample sample = SampleAt(static_cast<float>(i) / steps);
    Row& row = sweep.rows.emplace_back();
    for (const SectionPoint& point : points) {
      row.push_back(sample.Place(point.position + offset, upright));
    }
  }
  // Runs over the section's surface from its first x, in metres before the spline's size factors
  // apply.
  float across = points[0].position.x;
  for (size_t strip = 0; strip + 1 < points.size(); ++strip) {
    const float stripWidth = glm::distance(points[strip].position, points[strip + 1].position);
    sweep.AddStrip(strip, {across, across + stripWidth}, *points[strip].color, crease);
    across += stripWidth;
  }
  if (caps) {
    sweep.AddCap(sweep.rows.front(), -SampleAt(0).forward, *points[0].color, false);
    sweep.AddCap(sweep.rows.back(), SampleAt(1).forward, *points[0].color, true);
  }
  target.SetGeometry(std::move(sweep.vertices), std::move(sweep.indices));
}

void SplineMesh::Channel::Describe(Fields& fields) {
  fields.Add("mesh", meshes);
  FIELD(meshes);
  FIELD(count);
  FIELD(length);
  FIELD(shift);
  FIELD(scale);
  FIELD(bend);
}

void SplineMesh::Describe(Fields& fields) {
  SplineUser::Describe(fields);
  channels.front().Describe(fields);
  FIELD(channels);
}

Mesh SplineMesh::Lay(const Mesh& source, const Channel& channel, float start, float end) const {
  const Bounds& box = source.GetBounds();
  std::vector<StoredVertex> vertices = source.Vertices();
  for (StoredVertex& vertex : vertices) {
    // A bent copy spreads its depth from `start` to `end`, each vertex following the line at its
    // own share; a rigid one takes a single sample midway.
    const float along = channel.bend ? InverseLerp(box.min.z, box.max.z, vertex.position.z) : 0.5f;
    const SplineSample sample = SampleAt(Lerp(start, end, along));
    const Quaternion rotation = sample.Rotation(upright);
    const Vector3 scaled = vertex.position * Vector3(channel.scale, channel.scale.x);
    const Vector2 anchor = offset + channel.shift;
    const Vector2 stretch = channel.scale * (channel.bend ? sample.size : Vector2(1));
    vertex.position = channel.bend ? sample.Place(anchor + Vector2(scaled), upright)
                                   : sample.Place(anchor, upright) + rotation * scaled;
    // Up to its length this divides the normal by the stretch, without dividing by zero: a stretch
    // of (2, 1) gives the factors 1, 2, 2, which halve x against the rest.
    vertex.SetNormal(Normalized(
        rotation * (vertex.Normal() * Vector3(stretch.y, stretch.x, stretch.x * stretch.y))));
  }
  Mesh laid;
  laid.SetGeometry(std::move(vertices), source.Indices().Widened(), source.SubMeshes());
  return laid;
}

void SplineMesh::Build(Mesh& target) const {
  // The entries point at the pieces, and a deque does not move its elements as it grows at the
  // end.
  std::deque<Mesh> pieces;
  std::vector<Mesh::CombineEntry> entries;
  for (const Channel& channel : channels) {
    if (channel.meshes.empty() || !channel.meshes[0]) continue;
    const float each =
        channel.length > 0 ? channel.length : channel.meshes[0]->GetBounds().Size().z;
    // A length of 10 with 3 for each makes 3 copies, which then cover 3.33 each when bent.
    const float fitting = each > 0 ? std::max(std::round(Length() / each), 1.0f) : 1;
    // A float, so that i / count below keeps its fraction.
    const float count = channel.count > 0 ? channel.count : fitting;
    for (int i = 0; i < count; ++i) {
      const Mesh* source = channel.meshes[i % channel.meshes.size()];
      // A missing mesh still uses up its turn, which leaves a gap.
      if (!source) continue;
      entries.push_back({&pieces.emplace_back(Lay(*source, channel, i / count, (i + 1) / count))});
    }
  }
  target.Combine(entries, false);
}

}  // namespace tg
