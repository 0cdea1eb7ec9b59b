/*
 * Keeps each collider's physics shape in step with its scene object. Changes do not reach the
 * simulation at once: they queue the collider, and Sync later rebuilds or re-places its shape. The
 * flag hasChanged tells a change that needs the shape made anew from a mere move, which Sync can
 * often skip. Disabling bypasses the queue and removes the shape straight away.
 */
#include "engine/physics/collider.h"

#include "engine/physics/internal/simulation.h"
#include "engine/physics/rigidbody.h"

namespace tg {
namespace {

constexpr float kSamePlace = 1e-4f;

// Made from local transforms, so that it does not change as the body moves.
Matrix4 LocalToBody(const SceneObject& object, const SceneObject& body) {
  // The chain starts with the body's scale because its pose holds none: under a body of scale 2, a
  // child at local x 1 lies at 2. The object must be the body or below it, or the walk runs out of
  // parents.
  if (&object == &body) return Compose({}, {}, body.WorldScale());
  return LocalToBody(*object.Parent(), body) *
         Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

bool IsSamePlace(const Matrix4& a, const Matrix4& b) {
  float difference = 0;
  for (int column = 0; column < 4; ++column) difference += glm::length(a[column] - b[column]);
  return difference < kSamePlace;
}

}  // namespace

REGISTER_COMPONENT(SphereCollider);
REGISTER_COMPONENT(BoxCollider);

Collider::Collider() : shape(std::make_unique<physics::Shape>()) { shape->owner = this; }

// Defined here because the header only declares Shape, and unique_ptr needs the whole type to
// delete it.
Collider::~Collider() = default;

void Collider::Describe(Fields& fields) {
  FIELD(isTrigger);
  FIELD(friction);
  FIELD(bounciness);
}

void Collider::SetTrigger(bool trigger) {
  isTrigger = trigger;
  MarkChanged();
}

Rigidbody* Collider::GetRigidbody() const { return Object()->GetComponentInParent<Rigidbody>(); }

Bounds Collider::GetBounds() const {
  // Made afresh, so the bounds include changes that still wait for Sync.
  physics::Shape placed;
  if (!MakeShape(placed)) return {};
  placed.Place(Object()->WorldMatrix());
  return {placed.Min(), placed.Max()};
}

void Collider::OnEnabled() { MarkChanged(); }

void Collider::OnDisabled() { physics::TheSimulation().world.Remove(*shape); }

void Collider::OnTransformChanged() { Enqueue(); }

void Collider::OnParentChanged() { MarkChanged(); }

void Collider::MarkChanged() {
  hasChanged = true;
  Enqueue();
}

void Collider::Enqueue() {
  if (IsActiveAndEnabled() && !std::exchange(isQueued, true)) {
    physics::TheSimulation().changedColliders.push_back(this);
  }
}

void Collider::Sync() {
  isQueued = false;
  if (!IsActiveAndEnabled()) return;
  physics::World& world = physics::TheSimulation().world;
  const Matrix4& localToWorld = Object()->WorldMatrix();
  const bool onlyMoved = !std::exchange(hasChanged, false);
  if (!onlyMoved && !MakeShape(*shape)) return world.Remove(*shape);
  if (onlyMoved && shape->serial == 0) return;

  // Scenery that only moved skips the search up its parents.
  Rigidbody* carrier = onlyMoved && !shape->body ? nullptr : GetRigidbody();
  physics::Body* body = carrier && carrier->IsActiveAndEnabled() ? carrier->body.get() : nullptr;
  if (body) {
    const Matrix4 localToBody = LocalToBody(*Object(), *carrier->Object());
    // A simulated body places its shapes itself, so a move that leaves the collider where it was
    // on the body ends here. Shapes of a kinematic body go on, as Body::PlaceShapes passes them
    // over.
    if (onlyMoved && !body->isKinematic && IsSamePlace(localToBody, shape->localToBody)) return;
    shape->localToBody = localToBody;
  }
  shape->layerBit = LayerMask(Object()->GetLayer()).bits;
  shape->isTrigger = isTrigger;
  shape->friction = friction;
  shape->bounciness = bounciness;
  world.Put(*shape, body, localToWorld);
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  FIELD(radius);
  FIELD(center);
  if (radius <= 0) fields.Error("needs a radius above 0");
}

bool SphereCollider::MakeShape(physics::Shape& target) const {
  target.MakeSphere(center, radius);
  return true;
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  FIELD(size);
  FIELD(center);
}

bool BoxCollider::MakeShape(physics::Shape& target) const {
  target.MakeBox(center, size);
  return true;
}

}  // namespace tg
