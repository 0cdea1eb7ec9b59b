// A ribbon that follows its object through the world and fades behind it.
#pragma once

#include <deque>

#include "engine/effects/animation_curve.h"
#include "engine/effects/effect.h"
#include "engine/render/draw_list.h"

namespace tg {

class TrailRenderer : public Effect, public DrawSource {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Draw(DrawList& list) override;

  void Clear() { points.clear(); }

  Color color{1};

 private:
  struct Point {
    Vector3 position;
    float age;
  };

  bool Advance(float seconds) override;

  float life = 0.5f;      // Seconds.
  float width = 0.5f;     // Metres.
  float spacing = 0.25f;  // Metres between points, at least.
  AnimationCurve widthOverLife{1, 0};
  AnimationCurve alphaOverLife{1, 0};
  std::deque<Point> points;  // Newest first.
};

}  // namespace tg
