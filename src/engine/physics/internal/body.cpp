/*
 * Wraps a Bullet rigid body that is given balls in place of a Bullet collision shape. Refit
 * derives the balls, reach and inertia from the shapes; BeginStep then loads the forces, and
 * Advance moves the body by the velocities held in `rigid`. The pose is that of the body's origin
 * while Bullet's transform sits at the centre of mass, so SetPose and Advance convert between the
 * two and must update both.
 */
#include "engine/physics/internal/body.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace tg::physics {
namespace {

constexpr float kSolidSphereInertia = 0.4f;  // times mass and radius squared
constexpr float kSameBall = 1e-4f;

}  // namespace

Matrix4 Pose::ToMatrix() const {
  Matrix4 matrix = glm::mat4_cast(rotation);
  matrix[3] = glm::vec4(position, 1);
  return matrix;
}

Body::Body() : rigid(1, nullptr, nullptr, btVector3(1, 1, 1)) {
  rigid.setFlags(0);  // no gyroscopic torque
}

void Body::Configure(const Settings& newSettings) {
  settings = newSettings;
  rigid.setMassProps(settings.mass, ToBullet(Inertia()));
  SetPose(pose);
}

void Body::Refit() {
  balls.clear();
  for (Shape* shape : shapes) {
    if (!shape->isTrigger) AddBallsOf(*shape);
  }
  reach = 0;
  for (const Ball& ball : balls) reach = std::max(reach, glm::length(ball.offset) + ball.radius);
  Configure(settings);
}

void Body::AddBallsOf(Shape& shape) {
  // A copy, so that placing it in the body's axes leaves the shape's place in the world alone.
  Shape inBody = shape;
  inBody.Place(shape.localToBody);
  if (shape.GetKind() == Shape::Kind::Sphere) {
    balls.push_back({&shape, inBody.Center(), inBody.Radius()});
  } else if (shape.GetKind() == Shape::Kind::Box) {
    const glm::mat3 edges = inBody.HalfEdges();
    const Vector3 half(glm::length(edges[0]), glm::length(edges[1]), glm::length(edges[2]));
    const float radius = std::min({half.x, half.y, half.z});
    for (int corner = 0; corner < 8; ++corner) {
      const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      // Each centre is drawn in from its corner by the radius: half sides of 1, 2 and 0.5 give
      // radius 0.5 and offsets of 0.5, 1.5 and 0. The zero makes corners coincide in pairs, so
      // four balls remain of eight.
      const Vector3 offset = inBody.Center() + edges * (side * (1.0f - radius / half));
      const auto same = [&](const Ball& b) { return glm::distance(b.offset, offset) < kSameBall; };
      if (std::ranges::none_of(balls, same)) balls.push_back({&shape, offset, radius});
    }
  }
}

// The mass is shared equally among the balls.
Vector3 Body::Inertia() const {
  if (balls.empty()) return Vector3(settings.mass);
  Vector3 sum(0);
  for (const Ball& ball : balls) {
    const Vector3 arm = ball.offset - settings.centerOfMass;
    // The parallel axis theorem, diagonal terms only: mass 2 and a single ball of radius 0.5 at
    // arm (1, 0, 0) give (0.2, 2.2, 2.2).
    sum += kSolidSphereInertia * ball.radius * ball.radius + glm::dot(arm, arm) - arm * arm;
  }
  return sum * settings.mass / static_cast<float>(balls.size());
}

void Body::SetPose(const Pose& newPose) {
  pose = newPose;
  rigid.setCenterOfMassTransform(
      btTransform(ToBullet(pose.rotation), ToBullet(WorldCenterOfMass())));
  PlaceShapes();
}

void Body::PlaceShapes() {
  if (isKinematic) return;  // its shapes follow their objects, like those of the scenery
  const Matrix4 bodyToWorld = pose.ToMatrix();
  for (Shape* shape : shapes) shape->Place(bodyToWorld * shape->localToBody);
}

bool Body::Collides(const Shape& shape) const {
  return shape.body != this && !(shape.layerBit & settings.excludedLayers);
}

void Body::BeginStep(const Vector3& gravity) {
  previousPose = pose;
  rigid.clearForces();
  rigid.applyCentralForce(
      ToBullet(force + (settings.useGravity ? gravity * settings.mass : Vector3(0))));
  rigid.applyTorque(ToBullet(torque));
  // Emptied so that a force acts for one step unless it is added again.
  force = torque = Vector3(0);
}

void Body::Advance(float seconds) {
  // The floor of 0 keeps a strong drag from reversing the spin.
  btVector3 spin = rigid.getAngularVelocity() * std::max(0.0f, 1 - settings.angularDrag * seconds);
  if (const float rate = spin.length(); rate > settings.maxAngularVelocity) {
    spin *= settings.maxAngularVelocity / rate;
  }
  rigid.setAngularVelocity(spin);

  btTransform next;
  rigid.predictIntegratedTransform(seconds, next);
  rigid.setCenterOfMassTransform(next);
  pose.rotation = FromBullet(next.getRotation());
  // Steps back from the centre of mass to the origin, which takes the new rotation, so that is set
  // first.
  pose.position = FromBullet(next.getOrigin()) - pose.rotation * settings.centerOfMass;
  PlaceShapes();
}

}  // namespace tg::physics
