// Tells a trigger which rolling body has entered it.
#pragma once

#include "engine/physics/collider.h"
#include "game/core/physics_utilities.h"
#include "game/run/rolling_movement.h"

namespace tg {

// Null unless the collider is that of one of the player's bodies.
inline RollingMovement* PlayerBodyOf(const Collider& collider) {
  return PhysicsUtilities::IsPlayer(collider) ? collider.GetComponent<RollingMovement>() : nullptr;
}

}  // namespace tg
