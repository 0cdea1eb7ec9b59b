/*
 * Keeps a queue of aging points where the object has been and draws them as a strip that faces the
 * camera. Advance drops expired points from the back and adds new ones at the front, and Draw
 * builds the geometry afresh for each camera.
 */
#include "engine/effects/trail_renderer.h"

#include "engine/render/camera.h"

namespace tg {

REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::Describe(Fields& fields) {
  FIELD(life);
  FIELD(width);
  FIELD(spacing);
  FIELD(color);
  FIELD(widthOverLife);
  FIELD(alphaOverLife);
  FIELD(realTime);
  OPERATION(Clear);
}

void TrailRenderer::OnEnabled() {
  Wake();
  SetDrawing(true);
}

void TrailRenderer::OnDisabled() {
  Clear();
  SetDrawing(false);
}

void TrailRenderer::Draw(DrawList& list) {
  const Camera* camera = list.GetCamera();
  if (!camera || !camera->Sees(Object()->GetLayer()) || points.size() < 2) return;
  const Vector3 eye = camera->Object()->Position();
  const auto positionOf = [&](size_t i) {
    // The newest point is drawn at the object itself, so the ribbon stays attached between two
    // recorded points. Past the oldest, the index is held at the last point.
    return i == 0 ? Object()->Position() : points[std::min(i, points.size() - 1)].position;
  };
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
  for (uint32_t i = 0; i < points.size(); ++i) {
    const float lived = points[i].age / life;
    const Vector3 along = positionOf(i + 1) - positionOf(i == 0 ? 0 : i - 1);
    // Perpendicular to both the path and the line of sight, which turns the ribbon's width towards
    // the viewer.
    const Vector3 side = Normalized(glm::cross(along, positionOf(i) - eye)) * width / 2.f *
                         widthOverLife.Evaluate(lived);
    const Color faded = WithAlpha(color, color.a * alphaOverLife.Evaluate(lived));
    vertices.push_back({.position = positionOf(i) - side, .color = faded});
    vertices.push_back({.position = positionOf(i) + side, .color = faded});
    if (i == 0) continue;
    // Two triangles join each point to the one before: point 2 uses vertices 2 to 5.
    for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(2 * (i - 1) + corner);
  }
  list.Add({.vertices = vertices, .indices = indices, .sortPoint = Object()->Position()});
}

bool TrailRenderer::Advance(float seconds) {
  for (Point& point : points) point.age += seconds;
  while (!points.empty() && points.back().age > life) points.pop_back();
  const Vector3 position = Object()->Position();
  if (points.empty() || glm::distance(points.front().position, position) >= spacing) {
    points.push_front({position, 0});
  }
  return true;
}

}  // namespace tg
