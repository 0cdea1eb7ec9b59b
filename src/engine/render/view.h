// What one pass of drawing looks at: a point of view, and the meshes placed before it.
#pragma once

#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/render/mesh.h"

namespace tg {

struct RenderSettings;

struct View {
  Matrix4 worldToView{1};
  Matrix4 projection{1};
  Vector2 size{1};  // pixels
  const RenderSettings* settings = nullptr;
  std::optional<Color> clearColor;
  bool drawsSky = false;
  bool usesDepth = true;
  // Screen pixels (left, bottom, right, top) that the overlay will cover, so need not be shaded.
  std::span<const Vector4> occluders;
  Vector2 time{0};  // seconds: game time, real time
};

// One sub-mesh in one place.
struct MeshDraw {
  const Mesh* mesh = nullptr;
  const SubMesh* subMesh = nullptr;
  const Material* material = nullptr;
  Matrix4 transform{1};
  Vector3 center{0};
  int sortingOrder = 0;
};

}  // namespace tg
