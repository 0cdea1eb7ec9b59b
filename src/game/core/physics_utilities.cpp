/*
 * Tests a collider's layer against the player mask, and probes for ground with a downward ray that
 * sees only the ground and wall layers.
 */
#include "game/core/physics_utilities.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

namespace tg {

bool PhysicsUtilities::IsPlayer(const Collider& collider) {
  return BinaryUtility::IsLayerOn(playerMask.bits, static_cast<int>(collider.Object()->GetLayer()));
}

GroundStatus PhysicsUtilities::CheckGroundedAtPosition(const Vector3& position,
                                                       float checkDistance) {
  const auto hit = Physics::Raycast(position, -kUp, checkDistance, groundCheckMask);
  // The rest keeps its defaults: not grounded, hit point zero.
  if (!hit) return {.groundNormal = kUp};
  return {true, hit->point, hit->normal};
}

}  // namespace tg
