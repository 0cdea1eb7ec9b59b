/*
 * Translates each contact into a Bullet manifold of one point and has Bullet's sequential impulse
 * solver update the bodies' velocities. Solve refills its lists on every call but keeps their
 * storage for the next; Describe fills in one manifold and decides whether that contact bounces.
 */
#include "engine/physics/internal/contact_solver.h"

#include <algorithm>

namespace tg::physics {
namespace {

constexpr int kIterations = 6;
constexpr float kMinBounceSpeed = 2;  // m/s

}  // namespace

ContactSolver::ContactSolver() {
  settings.m_numIterations = kIterations;
  settings.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS | SOLVER_SIMD;
  settings.m_restitutionVelocityThreshold = kMinBounceSpeed;
  // Overlaps are mended by moving bodies apart, never by speeding them up.
  settings.m_splitImpulse = true;
  // At 0, an overlap takes the split impulse path however shallow it is.
  settings.m_splitImpulsePenetrationThreshold = 0;
}

void ContactSolver::Solve(std::span<Body* const> bodies, std::span<const Contact> contacts,
                          float seconds) {
  // Grown before any pointer is taken, since a resize would leave those in manifoldList dangling.
  if (manifolds.size() < contacts.size()) manifolds.resize(2 * contacts.size());
  manifoldList.clear();
  for (const Contact& contact : contacts) {
    manifoldList.push_back(&manifolds[manifoldList.size()]);
    Describe(contact, *manifoldList.back());
  }
  bodyList.clear();
  for (Body* body : bodies) bodyList.push_back(&body->rigid);

  settings.m_timeStep = seconds;
  solver.solveGroup(bodyList.data(), static_cast<int>(bodyList.size()), manifoldList.data(),
                    static_cast<int>(manifoldList.size()), nullptr, 0, settings, nullptr, nullptr);
}

void ContactSolver::Describe(const Contact& contact, btPersistentManifold& manifold) {
  const float bounciness = std::max(contact.shape->bounciness, contact.other->bounciness);
  // The normal points at the body and the velocity is the other's minus the body's, so their
  // product is positive on approach.
  const bool bounces = contact.isTouching && bounciness > 0 &&
                       glm::dot(contact.normal, contact.relativeVelocity) > kMinBounceSpeed;
  // The solver spends a gap on slowing the approach, which would swallow the bounce.
  const float gap = bounces ? std::min(contact.gap, 0.0f) : contact.gap;

  btManifoldPoint point(btVector3(0, 0, 0), btVector3(0, 0, 0), ToBullet(contact.normal), gap);
  // The body's surface lies the gap away along the normal: above a floor at 0, a gap of 0.02 puts
  // it at 0.02.
  point.m_positionWorldOnA = ToBullet(contact.point + contact.normal * contact.gap);
  point.m_positionWorldOnB = ToBullet(contact.point);
  point.m_combinedFriction = std::min(contact.shape->friction, contact.other->friction);
  point.m_combinedRestitution = bounces ? bounciness : 0;

  Body* other = DynamicBodyOf(*contact.other);
  manifold.setBodies(&contact.body->rigid, other ? &other->rigid : &scenery);
  // Bullet ignores points whose gap exceeds this threshold, so the large value keeps contacts that
  // are still open.
  manifold.setContactProcessingThreshold(BT_LARGE_FLOAT);
  manifold.setNumContacts(1);
  manifold.getContactPoint(0) = point;
}

}  // namespace tg::physics
