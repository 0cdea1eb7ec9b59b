// The one world of the process, and the components that take part in it.
#pragma once

#include "engine/base/ref.h"
#include "engine/physics/internal/world.h"

namespace tg {
class Rigidbody;
}

namespace tg::physics {

struct Simulation {
  World world;
  std::vector<Rigidbody*> rigidbodies;
  std::vector<Ref<Collider>> changedColliders;  // Synced before the next step or query.
};

Simulation& TheSimulation();

}  // namespace tg::physics
