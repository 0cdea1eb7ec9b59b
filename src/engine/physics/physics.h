// Gravity, rays and overlap queries, and the two calls by which the frame loop runs the simulation.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace tg {

class Collider;

struct RaycastHit {
  Vector3 point{0};
  Vector3 normal{0};  // Faces the ray's origin.
  float distance = 0;
  Collider* collider = nullptr;
};

class Physics {
 public:
  static constexpr Vector3 kGravity{0, -20, 0};

  // The nearest solid collider. A ray passes through triggers, and out of a sphere or box in which
  // it starts.
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, LayerMask layers = LayerMask::All());
  // Every collider that the sphere touches, triggers included.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius,
                                              LayerMask layers = LayerMask::All());

  // Advances by one fixed step, then delivers the contacts and triggers.
  static void Step();
  // Moves the transforms of bodies to where they are at this frame's time.
  static void Interpolate();

 private:
  static void FollowScene();
};

}  // namespace tg
