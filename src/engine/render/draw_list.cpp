#include "engine/render/draw_list.h"

namespace tg {
namespace {

std::vector<DrawSource*>& Sources() {
  static std::vector<DrawSource*> sources;
  return sources;
}

// The vertices are in screen pixels.
bool IsClippedAway(std::span<const BatchVertex> vertices, Vector4 clip) {
  Bounds box;
  for (const BatchVertex& vertex : vertices) box.Include(vertex.position);
  return box.max.x < clip.x || box.max.y < clip.y || box.min.x > clip.z || box.min.y > clip.w;
}

}  // namespace

void DrawList::Add(const Batch& batch) {
  if (batch.vertices.empty()) return;
  const auto base = static_cast<uint32_t>(vertices.size());
  const auto firstIndex = static_cast<uint32_t>(indices.size());
  for (BatchVertex vertex : batch.vertices) {
    vertex.position = batch.transform * Vector4(vertex.position, 1);
    vertices.push_back(vertex);
  }
  // What is scrolled out of sight is dropped, so that its pictures are not painted yet.
  if (!camera && batch.clip && IsClippedAway(std::span(vertices).subspan(base), *batch.clip)) {
    vertices.resize(base);
    return;
  }
  for (uint32_t index : batch.indices) indices.push_back(base + index);
  if (batch.indices.empty()) {
    for (uint32_t quad = base; quad + 4 <= vertices.size(); quad += 4) {
      indices.insert(indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    }
  }
  Entry entry{batch, firstIndex, static_cast<uint32_t>(indices.size()) - firstIndex};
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
