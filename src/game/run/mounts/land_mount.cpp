/*
 * Runs a car that can be boarded, left and boarded again. Each physics step probes the ground and
 * burns fuel, then drives only on the ground but steers in the air too. DetachSelf throws the
 * rider upwards and either wrecks the car or leaves it rolling until its timer destroys it.
 */
#include "game/run/mounts/land_mount.h"

#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/audio/sound_effect.h"
#include "game/run/character_collision_handler.h"
#include "game/run/feedback/juice_effects.h"
#include "game/run/rolling_movement.h"

namespace tg {
namespace {

constexpr Vector3 kCenterOfMass{0, -0.5f, 0};
constexpr float kMaxSideways = 0.5f;
constexpr float kCrashMargin = 0.5f;  // Metres.

}  // namespace

REGISTER_COMPONENT(LandMount);

void LandMount::Describe(Fields& fields) {
  MountBase::Describe(fields);
  FIELD(exitForce);
  FIELD(airResistance);
  FIELD(tireResistance);
  FIELD(acceleration);
  FIELD(entranceForceMultiplier);
  FIELD(timeToRideCart);
  FIELD(turnSpeed);
  FIELD(timeToKillAfterAbandonment);
  FIELD(tireEffects);
  REQUIRED_FIELD(carEnter);
  REQUIRED_FIELD(carRoll);
  REQUIRED_FIELD(carExit);
  REQUIRED_FIELD(carBreak);
}

void LandMount::OnCreated() {
  MountBase::OnCreated();
  // Without a collider both sizes stay 0, and the ground probe has no length.
  if (const auto* collider = GetComponent<Collider>()) {
    objectHeight = collider->GetBounds().Size().y;
    objectLength = collider->GetBounds().Size().z;
  }
  physics->SetCenterOfMass(kCenterOfMass);
}

bool LandMount::TakesRider() const {
  // The exit time starts at minus infinity, so a new car can be boarded at once; after an exit,
  // the pause keeps the rider from being caught again while leaving.
  return Time::Now() - timeMountExited >= minTimeBetweenExitAndReEntry;
}

void LandMount::AttachSelf(RollingMovement& rollingMovement) {
  if (!TakesRider()) return;
  // Taken before the base attach zeroes it. It is the full speed, falling included: (0, -12, 16)
  // counts as 20, and the default share of 0.2 starts the car at 4 along its own nose.
  const float riderSpeed = glm::length(rollingMovement.GetVelocity());
  AudioManager::PlaySound(carEnter, Object());
  AudioManager::PlaySound(carRoll, Object());
  MountBase::AttachSelf(rollingMovement);
  if (collisionHandler) collisionHandler->TurnOnResistObstacles();
  ApplyImpulse(Object()->Forward() * riderSpeed * entranceForceMultiplier);
}

void LandMount::ReleaseRider() {
  AudioManager::StopSound(carRoll, Object());
  SetPlaying(tireEffects, false);
  if (collisionHandler) collisionHandler->TurnOffResistObstacles();
  timeMountExited = Time::Now();
}

void LandMount::DetachSelf(bool destroyMount) {
  // Kept because the base call clears currentPlayer, while the upward kick has to wait until the
  // rider is detached.
  RollingMovement* rider = currentPlayer;
  MountBase::DetachSelf(destroyMount);
  if (!rider) return;
  rider->ApplyImpluse(kUp * exitForce);
  if (destroyMount) return Wreck(carBreak);
  Abandon(carExit, timeToKillAfterAbandonment);
  const Vector3 velocity = GetVelocity();
  ApplyImpulse(Object()->Forward() * exitForce);
  physics->AddImpulse(velocity);
}

void LandMount::MountPhysicsUpdate() {
  ground = PhysicsUtilities::CheckGroundedAtPosition(physics->GetPosition(), objectHeight / 2);
  SetPlaying(tireEffects, ground.grounded);
  if (!BurnFuel(timeToRideCart)) return DetachSelf(true);
  if (ground.grounded) Drive();
  if (!IsZero(playerInput)) Steer();
}

void LandMount::Drive() {
  const Quaternion rotation = physics->GetRotation();
  const Vector3 heading = Normalized(GetVelocity());
  // This is 0 when the car moves along its nose and 1 when it slides sideways. At 30 degrees off
  // it is 0.5, so with the defaults the tires brake with 0.5 and the engine pushes with 30 instead
  // of 20.
  const float skid = std::abs(glm::dot(heading, rotation * kRight));
  const Vector3 tires = -heading * skid * tireResistance;
  const Vector3 engine = rotation * kForward * acceleration * (1 + skid);
  physics->AddForce(tires + engine - GetVelocity() * airResistance - rotation * kUp);
}

void LandMount::Steer() {
  const Quaternion rotation = physics->GetRotation();
  // The direction is in world axes and never points backwards. Input (0.8, 1) becomes (0.5, 0, 1),
  // about 27 degrees right of the track's forward axis.
  const Vector3 direction(std::clamp(playerInput.x, -kMaxSideways, kMaxSideways), 0,
                          Clamp01(playerInput.y));
  const float turn = turnSpeed * Time::kPhysicsStep * glm::length(playerInput);
  physics->MoveRotation(Lerp(rotation, LookRotation(direction, rotation * kUp), turn));
}

void LandMount::ApplyImpulse(Vector3 impluse) { physics->AddImpulse(impluse * GetMass()); }

void LandMount::CheckForCrash() {
  const Vector3 position = Object()->Position();
  // The ray follows the car's own up axis, so a car lying on its roof finds the ground with it.
  if (Physics::Raycast(position, Object()->Forward(), objectLength + kCrashMargin, wallMask) ||
      Physics::Raycast(position, Object()->Up(), objectHeight,
                       PhysicsUtilities::GetGroundCheckMask())) {
    JuiceEffects::TriggerBasicHitEffects();
    DetachSelf(true);
  }
}

}  // namespace tg
