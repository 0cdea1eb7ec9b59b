#include "engine/render/draw_list.h"

#include "engine/base/device.h"
#include "engine/render/material.h"

namespace tg {
namespace {

std::vector<DrawSource*>& Sources() {
  static std::vector<DrawSource*> sources;
  return sources;
}

Bounds BoundsOf(std::span<const BatchVertex> vertices) {
  Bounds box;
  for (const BatchVertex& vertex : vertices) box.Include(vertex.position);
  return box;
}

bool IsOutside(const Bounds& box, Vector4 clip) {
  return box.max.x < clip.x || box.max.y < clip.y || box.min.x > clip.z || box.min.y > clip.w;
}

// A pixel is drawn when its centre is covered.
bool FillsScreen(const Vector4& covered) {
  return covered.x < 0.5f && covered.y < 0.5f && covered.z > Screen::Width() - 0.5f &&
         covered.w > Screen::Height() - 0.5f;
}

// Only scaling and moving keep a rectangle a rectangle.
bool IsUpright(const Matrix4& transform) {
  return transform[0][1] == 0 && transform[1][0] == 0 && transform[0][0] > 0 && transform[1][1] > 0;
}

// What an opaque batch covers for certain, on screen.
std::optional<Vector4> CoveredBy(const Batch& batch, const Bounds& box) {
  Vector4 covered(box.min.x, box.min.y, box.max.x, box.max.y);
  if (batch.opaquePart) {
    if (!IsUpright(batch.transform)) return std::nullopt;
    const Vector4 low = batch.transform * Vector4(batch.opaquePart->min, 0, 1);
    const Vector4 high = batch.transform * Vector4(batch.opaquePart->max, 0, 1);
    covered = glm::max(covered, Vector4(low.x, low.y, -kInfinity, -kInfinity));
    covered = glm::min(covered, Vector4(kInfinity, kInfinity, high.x, high.y));
  }
  if (batch.clip) {
    covered = glm::max(covered, Vector4(batch.clip->x, batch.clip->y, -kInfinity, -kInfinity));
    covered = glm::min(covered, Vector4(kInfinity, kInfinity, batch.clip->z, batch.clip->w));
  }
  if (covered.x >= covered.z || covered.y >= covered.w) return std::nullopt;
  return covered;
}

}  // namespace

void DrawList::Add(const Batch& batch) {
  // A plain batch blends without writing depth, so one that is wholly see-through, such as a
  // particle while it fades in, would shade its pixels for nothing.
  const bool isClear = !batch.material && !batch.isOpaque &&
                       std::ranges::all_of(batch.vertices, [](const BatchVertex& vertex) {
                         return vertex.color.a <= 0;
                       });
  if (batch.vertices.empty() || isClear) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  const auto firstIndex = static_cast<uint32_t>(indices.size());
  for (BatchVertex vertex : batch.vertices) {
    vertex.position = batch.transform * Vector4(vertex.position, 1);
    vertices.push_back(vertex);
  }
  int occluder = -1;
  if (!camera) {
    const Bounds box = BoundsOf(std::span(vertices).subspan(base));
    // What is scrolled out of sight, off the screen or shrunk to nothing is dropped, so that its
    // pictures are not painted yet, nor its shader compiled: the title's letters wait above it.
    const bool isUnseen = IsOutside(box, Vector4(0, 0, Screen::Width(), Screen::Height())) ||
                          box.max.x <= box.min.x || box.max.y <= box.min.y ||
                          (batch.clip && IsOutside(box, *batch.clip));
    if (isUnseen) {
      if (batch.material) unseenShaders.push_back(batch.material->GetShader());
      return vertices.resize(base);
    }
    if (const std::optional<Vector4> covered =
            batch.isOpaque ? CoveredBy(batch, box) : std::nullopt) {
      occluder = static_cast<int>(occluders.size());
      occluders.push_back(*covered);
      if (FillsScreen(*covered)) hidesCameras = true;
    }
  }
  for (uint32_t index : batch.indices) indices.push_back(base + index);
  if (batch.indices.empty()) {
    for (uint32_t quad = base; quad + 4 <= vertices.size(); quad += 4) {
      indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
  }
  Entry entry{batch, firstIndex, static_cast<uint32_t>(indices.size()) - firstIndex, occluder};
  entry.batch.vertices = {};
  entry.batch.indices = {};
  entries.push_back(entry);
}

const std::vector<DrawSource*>& DrawSource::All() { return Sources(); }

void DrawSource::SetDrawing(bool on) {
  if (on == drawing) return;
  drawing = on;
  if (on) {
    Sources().push_back(this);
  } else {
    std::erase(Sources(), this);
  }
}

}  // namespace tg
