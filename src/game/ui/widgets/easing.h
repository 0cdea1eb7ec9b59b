// The ways in which menus move and count, all on real time.
#pragma once

#include "engine/effects/animation_curve.h"
#include "engine/scene/component.h"

namespace tg {

class SoundEffect;
class Text;

// This frame's step: `rate` times the frame's duration of the remaining way.
template <class T>
T EaseToward(const T& value, const T& target, float rate) {
  return Lerp(value, target, rate * Time::RealDelta());
}

// Calls `show` in every frame with a fraction that rises evenly and ends on exactly 1.
Routine OverRealTime(float seconds, std::function<void(float fraction)> show);

// A label that counts from one amount to another: `StartRoutine(CountUp({...}))`.
struct CountUpPlan {
  Ref<Text> label;
  double from = 0;
  double to = 0;
  std::function<std::string(double)> format;
  float delay = 0;  // Seconds, during which the label is left alone.
  float seconds = 1;
  // With a glow, the label's colour moves toward it by the curve's value as the count goes on.
  std::optional<Color> glowColor;
  AnimationCurve glowCurve;
  const SoundEffect* sound = nullptr;  // Played as the count begins.
};
Routine CountUp(CountUpPlan plan);

// A page of a carousel, which slides sideways by whole screens.
class SlidingCard : public Component {
 public:
  virtual void MoveLeft(int slots) { Slide(-slots); }
  virtual void MoveRight(int slots) { Slide(slots); }

  // An override must call these.
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  void Slide(int slots);

  float speed = 10;
  Vector2 moveTarget{0};
  bool moveLayout = false;
};

}  // namespace tg
