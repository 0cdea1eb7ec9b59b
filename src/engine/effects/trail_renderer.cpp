#include "engine/effects/trail_renderer.h"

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
