// Vectors, rotations and colours, and the small sums that the game does with them.
// Space is left-handed: +x right, +y up, +z forward. Angles are degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace tg {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // Default-constructed, it is no rotation.
using Matrix4 = glm::mat4;
using Color = glm::vec4;  // Red, green, blue and alpha from 0 to 1, as the screen shows them.

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180;
inline constexpr float kRadiansToDegrees = 180 / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}

// Where `value` lies between the two, clamped to 0..1.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

inline float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

template <class V>
float SquaredLength(const V& v) {
  return glm::dot(v, v);
}

template <class V>
bool IsZero(const V& v) {
  return SquaredLength(v) < 1e-10f;
}

// The zero vector where `v` is too short to have a direction.
template <class V>
V Normalized(const V& v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : V(0);
}

inline Color WithAlpha(const Color& color, float alpha) { return {Vector3(color), alpha}; }

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep);
// Turns the direction and blends the length; `t` is clamped to 0..1.
Vector3 Slerp(const Vector3& from, const Vector3& to, float t);
float AngleBetween(const Vector3& a, const Vector3& b);

// Applied about z, then x, then y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// Each angle from 0 up to 360.
Vector3 EulerAngles(const Quaternion& rotation);
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Turns +z onto `forward`; no rotation where that is zero.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// Both take the short way round; `t` is clamped to 0..1.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

// Scales, then rotates, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

struct Rect {
  Vector2 min;
  Vector2 max;

  Vector2 Size() const { return max - min; }
  Vector2 Center() const { return (min + max) * 0.5f; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  bool Contains(const Vector2& p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box, empty until it is given a point.
struct Bounds {
  Vector3 min{kInfinity};
  Vector3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vector3 Size() const { return max - min; }
  Vector3 Center() const { return (min + max) * 0.5f; }
  void Include(const Vector3& point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
  Vector3 origin;
  Vector3 direction;

  Vector3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace tg
