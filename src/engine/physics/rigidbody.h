// Lets the simulation move an object, through the sphere and box colliders at and below it. The
// transform shows a pose between the last two steps; setting the transform puts the body there.
#pragma once

#include "engine/scene/component.h"

namespace tg {

namespace physics {
class Body;
}

class Rigidbody : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // The simulated pose, which is up to one step ahead of the transform.
  Vector3 GetPosition();
  Quaternion GetRotation();
  // Turns the body without a visible jump.
  void MoveRotation(const Quaternion& rotation);

  Vector3 GetVelocity() const;
  void SetVelocity(const Vector3& velocity);
  Vector3 GetAngularVelocity() const;  // Radians a second.
  void SetAngularVelocity(const Vector3& angularVelocity);

  // Forces and torques act over the whole of the next step; an impulse acts at once.
  void AddForce(const Vector3& force);
  void AddForceAtPosition(const Vector3& force, const Vector3& position);
  void AddTorque(const Vector3& torque);
  void AddImpulse(const Vector3& impulse);

  // A kinematic body ignores forces and goes where its transform is put. It still enters triggers.
  void SetKinematic(bool kinematic);
  float GetMass() const { return mass; }
  void SetMaxAngularVelocity(float radiansPerSecond);
  void SetCenterOfMass(const Vector3& local);

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  friend class Collider;
  friend class Physics;

  void Configure();
  void MarkCollidersChanged();
  void FollowTransform();
  void Show(float stepFraction);

  std::unique_ptr<physics::Body> body;
  float mass = 1;
  float angularDrag = 0.05f;       // Share of the spin lost in a second.
  float maxAngularVelocity = 100;  // Radians a second.
  Vector3 centerOfMass{0};
  bool useGravity = true;
  bool isKinematic = false;
  LayerMask excludeLayers;  // The body passes through these, and they through it.

  Vector3 shownPosition{0};
  Quaternion shownRotation;
};

}  // namespace tg
