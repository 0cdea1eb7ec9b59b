// A rigid body as the simulation sees it. It touches the world through balls: its sphere shapes,
// and for each box shape the largest balls that fit into its corners.
#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <vector>

#include "engine/physics/internal/shape.h"

namespace tg::physics {

struct Pose {
  Vector3 position{0};
  Quaternion rotation{1, 0, 0, 0};

  Matrix4 ToMatrix() const;
  bool operator==(const Pose&) const = default;
};

class Body {
 public:
  struct Ball {
    Shape* shape;
    Vector3 offset;  // from the body's origin, in its own axes
    float radius;
  };

  struct Settings {
    float mass = 1;
    Vector3 centerOfMass{0};
    float angularDrag = 0;
    float maxAngularVelocity = 0;
    bool useGravity = true;
    uint32_t excludedLayers = 0;
  };

  Body();

  void Configure(const Settings& newSettings);
  // Derives the balls and the inertia from `shapes`; call it when they have changed.
  void Refit();

  const Pose& GetPose() const { return pose; }
  void SetPose(const Pose& newPose);
  Vector3 CenterOf(const Ball& ball) const { return CenterOf(ball, pose); }
  static Vector3 CenterOf(const Ball& ball, const Pose& at) {
    return at.position + at.rotation * ball.offset;
  }
  Vector3 WorldCenterOfMass() const {
    return pose.position + pose.rotation * settings.centerOfMass;
  }
  Vector3 Velocity() const { return FromBullet(rigid.getLinearVelocity()); }
  // Radius around the origin that holds every ball.
  float Reach() const { return reach; }
  bool Collides(const Shape& shape) const;

  // Hands the gathered forces and gravity to the solver for the whole coming step.
  void BeginStep(const Vector3& gravity);
  void Advance(float seconds);

  btRigidBody rigid;
  std::vector<Shape*> shapes;
  std::vector<Ball> balls;
  std::vector<Shape*> neighbours;  // still shapes within reach during this step
  bool isKinematic = false;
  Vector3 force{0};
  Vector3 torque{0};
  Pose previousPose;  // at the start of the last step
  Pose sweptPose;     // triggers have been tested up to here

 private:
  void AddBallsOf(Shape& shape);
  Vector3 Inertia() const;
  void PlaceShapes();

  Settings settings;
  Pose pose;
  float reach = 0;
};

}  // namespace tg::physics
