// Values keyed over time, and the easings between them (docs/effects.md).
#pragma once

#include <vector>

#include "engine/base/math.h"

namespace tg {

class Fields;
struct Node;

// Back overshoots and settles; Windup draws back first; Step jumps on arrival.
enum class Ease { Linear, Smooth, In, Out, Back, Windup, Bounce, Elastic, Step };

// `t` is clamped to 0..1.
float Eased(Ease ease, float t);

// Authored as one value, as a list spread evenly over 0..1, or as a map of "time [easing]: value".
class Keyframes {
 public:
  struct Key {
    float time = 0;
    Vector4 value{0};
    Ease ease = Ease::Linear;  // Of the way to this key.
  };

  Keyframes() = default;
  explicit Keyframes(std::vector<Key> keys) : keys(std::move(keys)) {}
  // A list is spread over `listLength`. Numbers fill all components, and so do true and false.
  static Keyframes Read(Fields& fields, const Node& node, Ease defaultEase, float listLength);

  bool IsEmpty() const { return keys.empty(); }
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
  // Holds the first and last values outside the keys; all ones without any key.
  Vector4 Evaluate(float time) const;

 private:
  std::vector<Key> keys;
};

// One number over time. Unless authored, it rises straight from 0 to 1.
class AnimationCurve {
 public:
  AnimationCurve() : AnimationCurve({0, 1}) {}
  // Spread evenly over 0..1.
  AnimationCurve(std::initializer_list<float> values);
  explicit AnimationCurve(Keyframes keys) : keys(std::move(keys)) {}

  float Evaluate(float time) const { return keys.Evaluate(time).x; }

 private:
  Keyframes keys;
};

void ReadValue(Fields& fields, const Node& node, Ease& ease);
void ReadValue(Fields& fields, const Node& node, Keyframes& keys);
void ReadValue(Fields& fields, const Node& node, AnimationCurve& curve);

}  // namespace tg
