/*
 * Keeps a simulated body and its object's transform in step, in both directions. The shown
 * position and rotation record the transform as last read or written here, so a difference means
 * that other code has moved the object, and FollowTransform then puts the body there. Show writes
 * a blend of two body poses to the transform and records it, so that it is not taken for such a
 * move.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/collider.h"
#include "engine/physics/internal/simulation.h"

namespace tg {

using physics::FromBullet;
using physics::TheSimulation;
using physics::ToBullet;

REGISTER_COMPONENT(Rigidbody);

Rigidbody::Rigidbody() : body(std::make_unique<physics::Body>()) {}

Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Fields& fields) {
  FIELD(mass);
  FIELD(angularDrag);
  FIELD(maxAngularVelocity);
  FIELD(centerOfMass);
  FIELD(useGravity);
  FIELD(isKinematic);
  FIELD(excludeLayers);
  if (mass <= 0) fields.Error("needs a mass above 0");
}

void Rigidbody::OnEnabled() {
  shownPosition = Object()->Position();
  shownRotation = Object()->Rotation();
  body->isKinematic = isKinematic;
  body->previousPose = body->sweptPose = {shownPosition, shownRotation};
  body->SetPose(body->previousPose);
  Configure();
  TheSimulation().world.Add(*body);
  TheSimulation().rigidbodies.push_back(this);
  MarkCollidersChanged();
}

void Rigidbody::OnDisabled() {
  TheSimulation().world.Remove(*body);
  std::erase(TheSimulation().rigidbodies, this);
  MarkCollidersChanged();
}

void Rigidbody::MarkCollidersChanged() {
  for (Collider* collider : Object()->GetComponentsInChildren<Collider>()) collider->MarkChanged();
}

void Rigidbody::Configure() {
  // The body is given copies of these settings, so a changed field does not reach it until this
  // runs again.
  body->Configure({.mass = mass,
                   .centerOfMass = centerOfMass,
                   .angularDrag = angularDrag,
                   .maxAngularVelocity = maxAngularVelocity,
                   .useGravity = useGravity,
                   .excludedLayers = excludeLayers.bits});
}

void Rigidbody::FollowTransform() {
  physics::Pose pose = body->GetPose();
  // The exchange stores the new position and yields the old one to compare. A move also overwrites
  // the previous pose, or Show would glide there: if the body went from 0 to 1 and the object is
  // put at 10, both ends become 10. Rotation is checked apart, so a move leaves the turn blending.
  if (std::exchange(shownPosition, Object()->Position()) != Object()->Position()) {
    body->previousPose.position = pose.position = shownPosition;
  }
  if (std::exchange(shownRotation, Object()->Rotation()) != Object()->Rotation()) {
    body->previousPose.rotation = pose.rotation = shownRotation;
  }
  if (pose != body->GetPose()) body->SetPose(pose);
}

void Rigidbody::Show(float stepFraction) {
  // A move made since the last call must reach the body first, or the blend below would overwrite
  // it.
  FollowTransform();
  if (isKinematic) return;
  const physics::Pose& from = body->previousPose;
  const physics::Pose& to = body->GetPose();
  Object()->SetPosition(Lerp(from.position, to.position, stepFraction));
  Object()->SetRotation(Slerp(from.rotation, to.rotation, stepFraction));
  shownPosition = Object()->Position();
  shownRotation = Object()->Rotation();
}

Vector3 Rigidbody::GetPosition() {
  FollowTransform();
  return body->GetPose().position;
}

Quaternion Rigidbody::GetRotation() {
  FollowTransform();
  return body->GetPose().rotation;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
  if (isKinematic) return Object()->SetRotation(rotation);
  // Neither the previous pose nor the shown rotation changes, so Show goes on blending toward the
  // new rotation. GetPosition takes in a pending move first.
  body->SetPose({GetPosition(), glm::normalize(rotation)});
}

Vector3 Rigidbody::GetVelocity() const { return body->Velocity(); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
  body->rigid.setLinearVelocity(ToBullet(velocity));
}

Vector3 Rigidbody::GetAngularVelocity() const {
  return FromBullet(body->rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vector3& angularVelocity) {
  body->rigid.setAngularVelocity(ToBullet(angularVelocity));
}

void Rigidbody::AddForce(const Vector3& force) {
  if (!isKinematic) body->force += force;
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position) {
  FollowTransform();
  AddForce(force);
  // The lever arm runs from the centre of mass: a force of (0, 0, 10) applied 2 along x gives a
  // torque of (0, -20, 0).
  AddTorque(glm::cross(position - body->WorldCenterOfMass(), force));
}

void Rigidbody::AddTorque(const Vector3& torque) {
  if (!isKinematic) body->torque += torque;
}

void Rigidbody::AddImpulse(const Vector3& impulse) {
  if (!isKinematic) SetVelocity(GetVelocity() + impulse / mass);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // While disabled, only the flag is stored; OnEnabled hands it to the body.
  if (std::exchange(isKinematic, kinematic) == kinematic || !IsActiveAndEnabled()) return;
  FollowTransform();
  // The body may be ahead of the transform, so it is put at the pose on show before the mode
  // changes.
  body->SetPose({shownPosition, shownRotation});
  TheSimulation().world.SetKinematic(*body, kinematic);
}

void Rigidbody::SetMaxAngularVelocity(float radiansPerSecond) {
  maxAngularVelocity = radiansPerSecond;
  Configure();
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  centerOfMass = local;
  Configure();
}

}  // namespace tg
