// Seeded random numbers and smooth noise, the same on every machine.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace tg {

// A stream of its own, for effects and recipes that must not disturb the game's draws.
class RandomStream {
 public:
  explicit constexpr RandomStream(uint64_t seed = 1) : state(seed) {}

  uint64_t Next();
  float Value();         // From 0 up to, but not including, 1.
  double DoubleValue();  // Likewise.
  float Range(float from, float to) { return from + (to - from) * Value(); }
  // `to` is excluded; an empty range gives `from`.
  int Range(int from, int to);
  Vector3 OnUnitSphere();
  Vector3 InsideUnitSphere();
  Vector2 InsideUnitCircle();

 private:
  uint64_t state;
};

// The game's stream: `Random().Range(0, 4)`. Assign to it to seed it.
RandomStream& Random();

// Gradient noise, from about 0 to about 1, with features one unit apart.
float Noise(const Vector3& point);
inline float Noise(float x, float y) { return Noise(Vector3(x, y, 0.5f)); }

}  // namespace tg
