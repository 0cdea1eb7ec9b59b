/*
 * Builds rotations, blends and box transforms on top of glm. Directions too short to normalise are
 * caught first, since dividing by their length would spread NaN through later sums.
 */
#include "engine/base/math.h"

namespace tg {
namespace {

// Expects a unit vector. Crossing with up fails when v is itself nearly vertical, so forward is
// used there.
Vector3 AnyPerpendicular(const Vector3& v) {
  return glm::normalize(glm::cross(std::abs(v.y) < 0.9f ? kUp : -kForward, v));
}

}  // namespace

Vector3 MoveTowards(const Vector3& from, const Vector3& to, float maxStep) {
  const float distance = glm::distance(from, to);
  // From 0 towards 10 with a step of 3, this adds 10 * (3 / 10) = 3. The zero test prevents a
  // division by zero when maxStep is negative.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 Slerp(const Vector3& from, const Vector3& to, float t) {
  if (IsZero(from) || IsZero(to)) return Lerp(from, to, t);
  const Quaternion turn = Slerp(Quaternion(), FromToRotation(from, to), t);
  return turn * Normalized(from) * Lerp(glm::length(from), glm::length(to), t);
}

float AngleBetween(const Vector3& a, const Vector3& b) {
  const float lengths = std::sqrt(SquaredLength(a) * SquaredLength(b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine just past 1, where acos gives NaN.
  return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.f, 1.f)) * kRadiansToDegrees;
}

Quaternion Euler(const Vector3& degrees) {
  const Vector3 r = degrees * kDegreesToRadians;
  return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float sinX = std::clamp(-m[2].y, -1.f, 1.f);
  // With x at 90 degrees up or down, y and z turn about the same line, so only their combination
  // is known; all of it goes to y, and z is 0.
  const bool locked = std::abs(sinX) > 0.99999f;
  const Vector3 radians(std::asin(sinX),
                        locked ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                        locked ? 0 : std::atan2(m[0].y, m[1].y));
  // Moves negative angles into range: -90 becomes 270.
  return glm::mod(radians * kRadiansToDegrees + 360.f, 360.f);
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  if (IsZero(axis)) return {};
  return glm::angleAxis(degrees * kDegreesToRadians, glm::normalize(axis));
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (IsZero(forward)) return {};
  const Vector3 z = glm::normalize(forward);
  const Vector3 side = glm::cross(up, z);
  const Vector3 x = IsZero(side) ? AnyPerpendicular(z) : glm::normalize(side);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  if (IsZero(from) || IsZero(to)) return {};
  const Vector3 a = glm::normalize(from);
  const Vector3 b = glm::normalize(to);
  const float cosine = glm::dot(a, b);
  // For opposite directions the cross product vanishes and gives no axis, so any perpendicular one
  // serves for the half turn.
  if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
  // These parts are proportional to the cosine and sine of half the angle, so normalising
  // suffices: at 90 degrees, w is 1 and the axis part has length 1.
  return glm::normalize(Quaternion(1 + cosine, glm::cross(a, b)));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  t = Clamp01(t);
  // A quaternion and its negative are the same rotation; flipping the sign picks the nearer one.
  return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  const glm::mat3 r = glm::mat3_cast(rotation);
  return {Vector4(r[0] * scale.x, 0), Vector4(r[1] * scale.y, 0), Vector4(r[2] * scale.z, 0),
          Vector4(position, 1)};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  if (IsEmpty()) return {};
  const Vector3 center = matrix * Vector4(Center(), 1);
  const Vector3 half = Size() * 0.5f;
  Vector3 reach(0);
  // Adds up how far each half edge reaches along the world axes. A half size of 1 turned 45
  // degrees about y reaches 0.71 + 0.71 = 1.41 in x.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

}  // namespace tg
