// Conversions between the engine's maths types and Bullet's.
#pragma once

#include <LinearMath/btQuaternion.h>
#include <LinearMath/btVector3.h>

#include "engine/base/math.h"

namespace tg::physics {

// Copies vectors and quaternions component by component; Bullet's quaternion constructor takes w
// last and GLM's takes it first, so the two argument orders must stay different.
inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quaternion FromBullet(const btQuaternion& q) {
  return Quaternion(q.w(), q.x(), q.y(), q.z());
}

}  // namespace tg::physics
