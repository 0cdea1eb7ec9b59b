// A tween that knocks an object's scale out and lets it wobble back.
#pragma once

#include "engine/effects/effect.h"

namespace tg {

class PunchScale : public Effect {
 public:
  // `amount` is added to the scale at the peak. A running punch of the object is ended first.
  static void Play(SceneObject* target, const Vector3& amount, float seconds, float delay = 0,
                   bool realTime = false);

  void OnDisabled() override { Finish(); }

 private:
  bool Advance(float seconds) override;
  void Finish();

  std::optional<Vector3> restScale;  // Set while it runs.
  Vector3 amount{0};
  float duration = 0;
  float time = 0;
};

}  // namespace tg
