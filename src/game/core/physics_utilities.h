// The layer masks and the ground probe that the run's bodies, mounts and pickups share.
#pragma once

#include <cstdint>

#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace tg {

class Collider;

struct GroundStatus {
  bool grounded = false;
  Vector3 groundHitPoint{0};
  Vector3 groundNormal{0};
};

class BinaryUtility {
 public:
  // The index wraps at 32.
  static bool IsLayerOn(uint32_t mask, int index) { return (mask >> (index & 31)) & 1; }
  // Indexes from 8 up are off.
  static bool IsLayerOn(uint8_t mask, int index) {
    return index >= 0 && index < 8 && ((mask >> index) & 1);
  }
};

class PhysicsUtilities {
 public:
  static LayerMask GetGroundCheckMask() { return groundCheckMask; }
  static LayerMask GetPlayerMask() { return playerMask; }
  // Whether the collider is one of the rolling bodies.
  static bool IsPlayer(const Collider& collider);
  // Looks straight down. With no ground in reach the normal is up.
  static GroundStatus CheckGroundedAtPosition(const Vector3& position, float checkDistance);

 private:
  static constexpr LayerMask groundCheckMask{Layer::Ground, Layer::Wall};
  static constexpr LayerMask playerMask{Layer::Player};
};

}  // namespace tg
