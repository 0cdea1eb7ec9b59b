/*
 * Draws every random value from one 64-bit state that steps by a constant and is then scrambled.
 * Changing the number or order of draws in a method changes all that follows from the same seed.
 */
#include "engine/base/random.h"

namespace tg {
namespace {

uint64_t Scramble(uint64_t bits) {
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

Vector3 Gradient(const glm::ivec3& cell) {
  uint64_t bits = 1;
  // Feeding each result into the next axis makes the order count, so cells (1, 2, 0) and (2, 1, 0)
  // are hashed differently.
  for (int axis = 0; axis < 3; ++axis) bits = Scramble(bits + static_cast<uint32_t>(cell[axis]));
  return Vector3(bits & 255, bits >> 8 & 255, bits >> 16 & 255) / 127.5f - 1.f;
}

}  // namespace

uint64_t RandomStream::Next() { return Scramble(state += 0x9E3779B97F4A7C15); }
// Keeps the top 24 bits, as many as a float holds exactly, so the result cannot round up to 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }
double RandomStream::DoubleValue() { return static_cast<double>(Next() >> 11) * 0x1p-53; }

int RandomStream::Range(int from, int to) {
  if (to <= from) return from;
  // The width is taken in 64 bits because it can exceed an int. Range(3, 7) adds a remainder of 0
  // to 3.
  return static_cast<int>(from + static_cast<int64_t>(Next() % (int64_t{to} - from)));
}

Vector3 RandomStream::OnUnitSphere() {
  const float z = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  return {Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(1 - z * z), z};
}

Vector3 RandomStream::InsideUnitSphere() {
  // Volume grows with the cube of the radius, so the cube root spreads points evenly instead of
  // crowding the centre.
  const float radius = std::cbrt(Value());
  return OnUnitSphere() * radius;
}

Vector2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

RandomStream& Random() {
  static RandomStream stream;
  return stream;
}

float Noise(const Vector3& point) {
  const Vector3 cell = glm::floor(point);
  const Vector3 f = point - cell;
  // This curve is flat at 0 and 1, so neighbouring cells join without a crease.
  const Vector3 fade = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
  float sum = 0;
  for (int i = 0; i < 8; ++i) {
    const Vector3 corner(i & 1, i >> 1 & 1, i >> 2);
    const Vector3 weight = glm::mix(1.f - fade, fade, corner);
    sum += weight.x * weight.y * weight.z * glm::dot(Gradient(cell + corner), f - corner);
  }
  return Clamp01(0.5f + 0.8f * sum);
}

}  // namespace tg
