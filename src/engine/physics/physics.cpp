/*
 * Runs one shared simulation, answers ray and sphere queries against it and tells components what
 * touched. Step and both queries call FollowScene before they use the world, so that objects moved
 * since the last step are where the scene has them. After stepping, Step passes each logged touch
 * to Deliver, which calls the trigger or collision methods on both sides. Interpolate carries
 * poses the other way, from bodies to transforms.
 */
#include "engine/physics/physics.h"

#include "engine/base/lasting.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigidbody.h"

namespace tg {
namespace {

using physics::TheSimulation;

constexpr float kLongestRay = 1e4f;  // Metres; it makes an endless ray a segment.

// By index, as a call may add components.
template <class Call>
void TellComponents(const SceneObject& object, Call call) {
  for (size_t i = 0; i < object.Components().size(); ++i) {
    if (Component& component = *object.Components()[i]; component.IsActiveAndEnabled()) {
      call(component);
    }
  }
}

template <class Call>
void Tell(const Collider& collider, Call call) {
  // A collider may sit below the object that has the rigidbody, so both objects hear of the touch.
  // When they are one object the second pass is skipped, or its components would be told twice.
  TellComponents(*collider.Object(), call);
  const Rigidbody* carrier = collider.GetRigidbody();
  if (carrier && carrier->Object() != collider.Object()) TellComponents(*carrier->Object(), call);
}

void DeliverTrigger(const physics::Touch& touch, Collider& visitor, Collider& trigger) {
  // A touch that is both new and current counts as an enter; one that is neither has ended.
  const auto method = touch.isNew       ? &Component::OnTriggerEnter
                      : touch.isCurrent ? &Component::OnTriggerStay
                                        : &Component::OnTriggerExit;
  Tell(trigger, [&](Component& component) { (component.*method)(visitor); });
  Tell(visitor, [&](Component& component) { (component.*method)(trigger); });
}

void DeliverContact(const physics::Touch& touch, Collider& receiver, Collider& other) {
  const Collision collision{&other, other.Object(), std::span(touch.points).first(touch.pointCount),
                            touch.relativeVelocity};
  Tell(receiver, [&](Component& component) { component.OnCollisionEnter(collision); });
}

// Takes a copy: the calls may switch colliders off, which empties their entries in the log.
void Deliver(physics::Touch touch) {
  if (!touch.shape) return;
  Collider& first = *touch.shape->owner;
  Collider& second = *touch.other->owner;
  if (touch.isTrigger) return DeliverTrigger(touch, first, second);
  // Solid contacts are reported only when they begin, while triggers also report staying and
  // leaving.
  if (!touch.isNew) return;
  DeliverContact(touch, first, second);
  // Velocity and normals depend on the side they are seen from, so both are reversed before the
  // second collider hears of the same contact.
  touch.relativeVelocity = -touch.relativeVelocity;
  for (ContactPoint& contact : touch.points) contact.normal = -contact.normal;
  DeliverContact(touch, second, first);
}

}  // namespace

physics::Simulation& physics::TheSimulation() {
  static Lasting<Simulation> simulation;
  return *simulation;
}

void Physics::FollowScene() {
  for (Rigidbody* rigidbody : TheSimulation().rigidbodies) rigidbody->FollowTransform();
  for (Collider* collider : TheSimulation().changedColliders) {
    if (collider) collider->Sync();
  }
  TheSimulation().changedColliders.clear();
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance, LayerMask layers) {
  // Normalizing first makes maxDistance a length, however long the direction is. Without the
  // clamp, an infinite maxDistance times a zero component would give NaN.
  const Vector3 path = Normalized(direction) * std::min(maxDistance, kLongestRay);
  if (IsZero(path)) return std::nullopt;
  FollowScene();
  const auto hit = TheSimulation().world.Cross(origin, origin + path, layers.bits);
  if (!hit) return std::nullopt;
  // The fraction is a share of the clamped path: 0.4 of a 25 metre path puts the hit 10 metres
  // out.
  const Vector3 travelled = path * hit->crossing.fraction;
  return RaycastHit{origin + travelled, hit->crossing.normal, glm::length(travelled),
                    hit->shape->owner};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius,
                                              LayerMask layers) {
  FollowScene();
  std::vector<Collider*> colliders;
  for (physics::Shape* shape : TheSimulation().world.Overlap(center, radius, layers.bits)) {
    colliders.push_back(shape->owner);
  }
  return colliders;
}

void Physics::Step() {
  physics::Simulation& simulation = TheSimulation();
  FollowScene();
  simulation.world.Step(Time::kPhysicsStep, kGravity);
  for (const physics::Touch& touch : simulation.world.Touches()) Deliver(touch);
}

void Physics::Interpolate() {
  for (Rigidbody* rigidbody : TheSimulation().rigidbodies) rigidbody->Show(Time::StepFraction());
}

}  // namespace tg
