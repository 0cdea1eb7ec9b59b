/*
 * Collects quads into pieces by texture and material, keeps them until the element is dirty or its
 * rectangle changes, and submits them as batches. Tint, clip and transform are applied at
 * submission, so changing them needs no rebuild.
 */
#include "engine/ui/graphic.h"

namespace tg {

std::vector<BatchVertex>& GraphicMesh::Use(const Texture* texture, const Material* material) {
  // Only the last piece is compared, to keep the drawing order: textures A, B, A give three
  // pieces. A new piece can move the others, so a reference from an earlier call may no longer
  // hold.
  if (pieces.empty() || pieces.back().texture != texture || pieces.back().material != material) {
    pieces.push_back({texture, material, {}});
  }
  return pieces.back().vertices;
}

void GraphicMesh::AddQuad(const Rect& place, const Rect& uv, const Color& color,
                          const Vector4& extra) {
  std::vector<BatchVertex>& vertices = pieces.empty() ? Use(nullptr) : pieces.back().vertices;
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    vertices.push_back({Vector3(glm::mix(place.min, place.max, corner), 0),
                        glm::mix(uv.min, uv.max, corner), color, extra});
  }
}

void Graphic::Describe(Fields& fields) {
  FIELD(color);
  FIELD(raycastTarget);
  FIELD(isOpaque);
}

const GraphicMesh& Graphic::GetMesh() {
  const Rect rect = GetRectTransform()->LocalRect();
  if (isDirty || rect != builtRect) {
    // Cleared before building, so that a `SetDirty` made by `Build` lasts until the next call.
    isDirty = false;
    builtRect = rect;
    builtMesh.Clear();
    Build(builtMesh);
  }
  return builtMesh;
}

void Graphic::Submit(DrawList& list, const Inherited& inherited, const Vector3& sortPoint) {
  const Color tint = Tint() * inherited.tint;
  if (tint.a <= 0) return;
  Batch batch{.transform = inherited.nudge * Object()->WorldMatrix(),
              .isOpaque = isOpaque && tint.a >= 1,
              .opaquePart = GetMesh().opaquePart,
              .sortingOrder = inherited.sortingOrder,
              .sortPoint = sortPoint};
  if (inherited.clip) batch.clip = Vector4(inherited.clip->min, inherited.clip->max);
  static std::vector<BatchVertex> tinted;
  for (const GraphicMesh::Piece& piece : GetMesh().Pieces()) {
    if (piece.vertices.empty()) continue;
    // Tints a copy, as the built mesh is used again with other tints.
    tinted = piece.vertices;
    for (BatchVertex& vertex : tinted) vertex.color *= tint;
    batch.vertices = tinted;
    batch.texture = piece.texture;
    batch.material = piece.material;
    list.Add(batch);
  }
}

}  // namespace tg
