// Repeatable chance and smooth noise, so that a recipe always bakes to the same bytes.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace tg {

inline float HashToUnit(uint32_t value) {
  value = (value ^ (value >> 16)) * 0x7feb352dU;
  value = (value ^ (value >> 15)) * 0x846ca68bU;
  return static_cast<float>((value ^ (value >> 16)) >> 8) / (1 << 24);
}

class Dice {
 public:
  explicit Dice(int seed) : state(static_cast<uint32_t>(seed) * 7919U + 1) {}

  float Between(float low, float high) { return glm::mix(low, high, HashToUnit(state++)); }
  float Between(Vector2 range) { return Between(range.x, range.y); }

 private:
  uint32_t state;
};

// From -1 to 1, with features about one unit wide.
inline float SmoothNoise(Vector3 point, int seed) {
  const Vector3 cell = glm::floor(point + 0.37f);
  const Vector3 blend = glm::smoothstep(0.0f, 1.0f, point + 0.37f - cell);
  float sum = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const glm::ivec3 offset(corner & 1, (corner >> 1) & 1, corner >> 2);
    const glm::uvec3 at(glm::ivec3(cell) + offset);
    const Vector3 weight = glm::mix(1.0f - blend, blend, Vector3(offset));
    sum +=
        weight.x * weight.y * weight.z *
        HashToUnit(at.x * 73856093U ^ at.y * 19349663U ^ (at.z * 83492791U + seed * 2654435761U));
  }
  return sum * 2 - 1;
}

// The index-th of `count` directions that cover a ball evenly, from the top down.
inline Vector3 EvenDirection(int index, int count) {
  constexpr float kGoldenAngle = 2.39996323f;
  const float height = 1 - (2.0f * index + 1) / count;
  const float radius = glm::sqrt(1 - height * height);
  return {radius * glm::sin(index * kGoldenAngle), height, radius * glm::cos(index * kGoldenAngle)};
}

}  // namespace tg
