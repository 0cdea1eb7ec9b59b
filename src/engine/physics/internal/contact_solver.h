// Hands one substep's contacts to Bullet's solver, which turns them and the bodies' forces into
// new velocities.
#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <span>
#include <vector>

#include "engine/physics/internal/body.h"

namespace tg::physics {

struct Contact {
  Body* body;
  Shape* shape;
  Shape* other;
  Vector3 point;
  Vector3 normal;            // points at `body`
  float gap;                 // negative while overlapping
  Vector3 relativeVelocity;  // the other's minus the body's
  bool isTouching;           // or will be before the substep is over
};

// The body that the simulation moves and that carries this shape, if any.
inline Body* DynamicBodyOf(const Shape& shape) {
  return shape.body && !shape.body->isKinematic ? shape.body : nullptr;
}

class ContactSolver {
 public:
  ContactSolver();

  void Solve(std::span<Body* const> bodies, std::span<const Contact> contacts, float seconds);

 private:
  void Describe(const Contact& contact, btPersistentManifold& manifold);

  btSequentialImpulseConstraintSolver solver;
  btContactSolverInfo settings;
  btCollisionObject scenery;
  std::vector<btPersistentManifold> manifolds;
  std::vector<btPersistentManifold*> manifoldList;
  std::vector<btCollisionObject*> bodyList;
};

}  // namespace tg::physics
