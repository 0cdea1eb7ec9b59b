// What a component is told when one of its object's colliders begins to touch another.
#pragma once

#include <span>

#include "engine/base/math.h"

namespace tg {

class Collider;
class SceneObject;

struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};  // Points at the object that is being told.
};

// Valid only during the call.
struct Collision {
  Collider* collider = nullptr;  // The other one.
  SceneObject* object = nullptr;
  std::span<const ContactPoint> contacts;  // At least one.
  // The other's velocity minus one's own, from before the impact.
  Vector3 relativeVelocity{0};

  // Positive on a landing.
  float ImpactSpeed() const { return glm::dot(contacts.front().normal, relativeVelocity); }
};

}  // namespace tg
