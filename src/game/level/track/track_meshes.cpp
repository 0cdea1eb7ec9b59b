#include "game/level/track/track_meshes.h"

#include "engine/render/mesh.h"
#include "game/level/track/track_shape.h"

namespace tg {
namespace {

constexpr int kFloorStrips = 4;  // On each side of the centre line.
constexpr std::array kLipColumns{1.f, 2.f, 3.f, TrackShape::kShoulder,
                                 TrackShape::kShoulder + TrackShape::kVerge};
constexpr int kSideStrips = kFloorStrips + kLipColumns.size();
constexpr int kColumns = 2 * kSideStrips + 1;
constexpr int kRowsPerValleyRow = TrackShape::kValleyRowStep / TrackShape::kRowStep;

constexpr float kOffTrack = 1000;    // The texture coordinate that tells the shader "valley".
constexpr float kBareBelow = 0.66f;  // Facets whose normal points up less than this are rock.
constexpr float kFieldSize = 34;
constexpr float kFacetContrast = 0.12f;

// The ground is drawn in pieces of this length, so that what is behind the camera or off to the
// side is left out; about six in ten of a chunk's triangles are out of sight at any moment.
constexpr float kPieceLength = 24;

constexpr float kBoundsStep = 4;
constexpr float kBoundsHeight = 80;
constexpr float kBoundsDepth = 30;

constexpr int kBlotSides = 7;
constexpr float kBlotLift = 0.12f;

struct Builder {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<SubMesh> pieces;

  uint32_t Next() const { return static_cast<uint32_t>(vertices.size()); }
  // Corners go round clockwise, as seen from the side that shows.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
  }
  // Ends the piece that the indices since the last one make. The order of the triangles stays as
  // it was built, so that colliders find the same ones.
  void EndPiece() {
    const uint32_t first = pieces.empty() ? 0 : pieces.back().firstIndex + pieces.back().indexCount;
    const auto count = static_cast<uint32_t>(indices.size()) - first;
    if (count > 0) pieces.push_back({first, count});
  }
  std::shared_ptr<Mesh> Finish() {
    if (!pieces.empty()) EndPiece();
    auto mesh = std::make_shared<Mesh>();
    mesh->SetGeometry(std::move(vertices), std::move(indices), std::move(pieces));
    return mesh;
  }
};

// `column` is counted from the centre line, negative to the left.
float ColumnX(const TrackShape& shape, int column, float z) {
  const int out = std::abs(column);
  const float floor = shape.FloorHalfWidth(z);
  const float x = out <= kFloorStrips ? floor * out / kFloorStrips
                                      : floor + kLipColumns[out - kFloorStrips - 1];
  return column < 0 ? -x : x;
}

MeshVertex TrackVertex(const TrackShape& shape, float x, float z) {
  const float tone = InverseLerp(shape.FloorHalfWidth(z), shape.Rim(z), std::abs(x));
  return {shape.Dig(x, z),
          shape.Normal(x, z),
          {x - shape.TrailCenter(z), z},
          {shape.TrailHalfWidth(z) / 10, 0, tone, shape.Wetness(x, z)}};
}

void AddTrack(const TrackShape& shape, Builder& builder) {
  const int rows = static_cast<int>(shape.length / TrackShape::kRowStep);
  constexpr int kRowsPerPiece = static_cast<int>(kPieceLength / TrackShape::kRowStep);
  for (int row = 0; row <= rows; ++row) {
    const float z = row * TrackShape::kRowStep;
    if (row > 0 && row % kRowsPerPiece == 0) builder.EndPiece();
    for (int column = -kSideStrips; column <= kSideStrips; ++column) {
      const uint32_t here = builder.Next();
      builder.vertices.push_back(TrackVertex(shape, ColumnX(shape, column, z), z));
      if (row == 0 || column == -kSideStrips) continue;
      builder.Quad(here - kColumns - 1, here - 1, here, here - kColumns);
    }
  }
}

// One side of the valley, in flat facets.
class ValleySide {
 public:
  ValleySide(const TrackShape& shape, int side, Builder& builder)
      : shape(shape), side(side), builder(builder) {}

  void AddRow(float near) {
    const float far = near + TrackShape::kValleyRowStep;
    AddStitch(near, Node(0, near), Node(0, far));
    for (size_t column = 1; column < TrackShape::kValleyColumns.size(); ++column) {
      AddFacet({Node(column - 1, near), Node(column - 1, far), Node(column, far)});
      AddFacet({Node(column - 1, near), Node(column, far), Node(column, near)});
    }
  }

 private:
  Vector2 Node(size_t column, float z) const { return {shape.ValleyX(side, column, z), z}; }
  Vector2 Verge(float z) const { return {ColumnX(shape, side * kSideStrips, z), z}; }

  // Joins the track's fine rows to the valley's coarse ones.
  void AddStitch(float near, const Vector2& nearNode, const Vector2& farNode) {
    for (int row = 0; row < kRowsPerValleyRow; ++row) {
      const float z = near + row * TrackShape::kRowStep;
      if (row == kRowsPerValleyRow / 2) AddFacet({Verge(z), farNode, nearNode});
      AddFacet({Verge(z), Verge(z + TrackShape::kRowStep),
                row < kRowsPerValleyRow / 2 ? nearNode : farNode});
    }
  }

  // The corners are x and z in track space, clockwise on the right side.
  void AddFacet(std::array<Vector2, 3> corners) {
    if (side < 0) std::swap(corners[1], corners[2]);
    std::array<Vector3, 3> points;
    for (int i = 0; i < 3; ++i) points[i] = shape.Dig(corners[i].x, corners[i].y);
    const Vector3 normal = Normalized(glm::cross(points[1] - points[0], points[2] - points[0]));
    const Vector2 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
    const float tone = shape.Mottle(middle.x, middle.y, kFieldSize) +
                       kFacetContrast * (shape.Mottle(middle.x, middle.y, 1.7f) - 0.5f);
    const float rock = normal.y < kBareBelow;
    for (int i = 0; i < 3; ++i) {
      builder.indices.push_back(builder.Next());
      builder.vertices.push_back({points[i],
                                  normal,
                                  {kOffTrack, corners[i].y},
                                  {0, rock, tone, shape.Wetness(corners[i].x, corners[i].y)}});
    }
  }

  const TrackShape& shape;
  int side;
  Builder& builder;
};

}  // namespace

std::shared_ptr<Mesh> BuildGroundMesh(const TrackShape& shape) {
  Builder builder;
  AddTrack(shape, builder);
  builder.EndPiece();
  constexpr int kValleyRowsPerPiece = static_cast<int>(kPieceLength / TrackShape::kValleyRowStep);
  int valleyRow = 0;
  for (float z = 0; z < shape.length; z += TrackShape::kValleyRowStep, ++valleyRow) {
    if (valleyRow > 0 && valleyRow % kValleyRowsPerPiece == 0) builder.EndPiece();
    for (int side : {-1, 1}) ValleySide(shape, side, builder).AddRow(z);
  }
  return builder.Finish();
}

std::shared_ptr<Mesh> BuildBoundsMesh(const TrackShape& shape) {
  Builder builder;
  for (int side : {-1, 1}) {
    for (float z = 0; z <= shape.length; z += kBoundsStep) {
      const uint32_t here = builder.Next();
      for (float y : {-kBoundsDepth, kBoundsHeight}) {
        builder.vertices.push_back({shape.Place({side * shape.Rim(z), y, z})});
      }
      if (z == 0) continue;
      if (side > 0) builder.Quad(here - 2, here, here + 1, here - 1);
      if (side < 0) builder.Quad(here - 2, here - 1, here + 1, here);
    }
  }
  return builder.Finish();
}

std::shared_ptr<Mesh> BuildShadeMesh(const TrackShape& shape, std::span<const Vector3> blots) {
  Builder builder;
  const auto addPoint = [&](const Vector2& point, float darkness) {
    builder.vertices.push_back(
        {shape.Place({point.x, kBlotLift, point.y}), kUp, {}, WithAlpha(kWhite, darkness)});
  };
  for (const Vector3& blot : blots) {
    const uint32_t middle = builder.Next();
    addPoint(blot, 1);
    for (uint32_t i = 0; i < kBlotSides; ++i) {
      const float angle = 2 * kPi * i / kBlotSides;
      addPoint(Vector2(blot) + blot.z * Vector2(std::sin(angle), std::cos(angle)), 0);
      builder.indices.insert(builder.indices.end(),
                             {middle, middle + 1 + i, middle + 1 + (i + 1) % kBlotSides});
    }
  }
  return builder.Finish();
}

}  // namespace tg
