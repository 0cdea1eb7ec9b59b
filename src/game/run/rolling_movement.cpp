/*
 * Drives the ball's body: swipes push and spin it, a held finger charges a jump and makes it cling
 * to walls, and a mount can take over its movement. Each physics step refreshes speed, ground and
 * wall status in that order before any force that depends on them. While a mount is attached,
 * velocity, mass and outside impulses are redirected to it, and the body merely follows its
 * position. Entry points freeze all of this by switching the physics off until the ball is let
 * out.
 */
#include "game/run/rolling_movement.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/run/character_collision_handler.h"
#include "game/run/character_health.h"
#include "game/run/feedback/character_visuals.h"
#include "game/run/follow_player_camera.h"
#include "game/run/mounts/mount_base.h"
#include "game/run/movement_config.h"
#include "game/run/player_character.h"

namespace tg {
namespace {

constexpr float kProbeMargin = 0.25f;  // Metres past the ball's surface.
constexpr float kOpeningTorque = 10;
constexpr float kWallRideShake = 0.05f;
constexpr float kRollBackSpeed = 3;  // Metres a second uphill at which the push sets in.
constexpr float kIdlePush = 1;
constexpr float kMaxPush = 500;
// From the idle push of 1 to the full 500 takes about 5 seconds.
constexpr float kPushRamp = 100;  // Per second.

// 1 across or against `axis`, fading to 0 along it.
float FadeAlong(const Vector3& direction, const Vector3& axis) {
  return 1 - Clamp01(glm::dot(direction, axis));
}

}  // namespace

REGISTER_COMPONENT(RollingMovement);

void RollingMovement::OnCreated() {
  if (const auto* sphere = GetComponent<SphereCollider>()) {
    // Casts start at the ball's centre, so the radius has to be included: a ball of 0.5 m looks
    // 0.75 m far.
    physicsCastDistance = sphere->Radius() + kProbeMargin;
  } else {
    LogWarning("No Sphere Collider on {}", Name());
  }
  physics = Object()->GetOrAddComponent<Rigidbody>();
  physics->AddTorque(kForward * kOpeningTorque);
  characterHealth = GetComponent<CharacterHealth>();
  CharacterCollisionHandler::AddCollisionHandlerIfThereIsntOne(*Object());
}

void RollingMovement::OnEnabled() {
  PlayerCharacter::OnEntryPointEffects.Add(this, &RollingMovement::EntryPointVisualEffectResponse);
  PlayerCharacter::OnEntryPointEffectsUndone.Add(this, &RollingMovement::EntryPointUndoneResponse);
}

void RollingMovement::OnDisabled() {
  PlayerCharacter::OnEntryPointEffects.RemoveAll(this);
  PlayerCharacter::OnEntryPointEffectsUndone.RemoveAll(this);
}

void RollingMovement::OnStart() { physics->SetMaxAngularVelocity(movement->maxAngularVelocity); }

void RollingMovement::OnRemoved() {
  // Tells the mount that its rider is gone, so that it does not go on carrying a removed
  // component.
  if (currentMount) currentMount->LoseRider();
}

void RollingMovement::OnFrame() {
  if (!currentMount) return;
  // The rider is placed first, so the mount's own update already finds it in position.
  MountedPositionUpdate();
  currentMount->MountUpdate();
}

void RollingMovement::MountedPositionUpdate() {
  Object()->SetPosition(currentMount->GetMountPosition());
  Object()->SetRotation(currentMount->Object()->Rotation());
}

void RollingMovement::OnPhysicsStep() {
  if (!physicsEnabled) return;
  // The order matters: the wall check needs this step's ground status, and the forces at the end
  // need ground, wall and speed together.
  SpeedCheck();
  CheckGrounded();
  MountPhysicsUpdate();
  WallStickUpdate();
  if (!currentMount) PlayerPhysicsUpdate();
}

void RollingMovement::SpeedCheck() {
  currentSpeed = glm::length(GetVelocity());
  isAtSpeedLinesSpeed = currentSpeed > movement->speedLinesSpeed;
}

void RollingMovement::CheckGrounded() {
  const bool wasGrounded = ground.grounded;
  ground = PhysicsUtilities::CheckGroundedAtPosition(physics->GetPosition(), physicsCastDistance);
  // True only in the step in which contact begins, which limits the charged landing boost to one
  // impulse.
  isHittingGroundThisFrame = ground.grounded && !wasGrounded;
}

void RollingMovement::MountPhysicsUpdate() {
  if (!currentMount) return;
  // The mount does the moving, so the body must not gather speed of its own underneath it.
  physics->SetVelocity({});
  currentMount->MountPhysicsUpdate();
}

void RollingMovement::WallStickUpdate() {
  // Clinging to a wall needs a charging finger, no ground and no mount; losing any of these ends
  // the ride.
  const bool canStick = isCharging && !ground.grounded && !currentMount;
  const WallStickStatus status = canStick ? WallStickCheck() : WallStickStatus{};
  if (status.isWallRiding) {
    FollowPlayerCamera::SetMinimumShakeForFrame(kWallRideShake);
    physics->AddForce(-Physics::kGravity * movement->wallStickGlide);
  } else if (wallStick.isWallRiding) {
    // Runs once, in the step after the last one on the wall. It uses the stored normal, because
    // the new status no longer has one.
    physics->AddImpulse(wallStick.wallNormal * movement->wallPushOffForce);
  }
  wallStick = status;
}

WallStickStatus RollingMovement::WallStickCheck() const {
  // The rays go along the world's sides, not the ball's own, which spin with it. Between two walls
  // in reach the right one wins.
  for (const Vector3& side : {kRight, -kRight}) {
    const auto hit =
        Physics::Raycast(physics->GetPosition(), side, physicsCastDistance, wallStickMask);
    if (hit) return {true, hit->point, hit->normal};
  }
  return {};
}

void RollingMovement::PlayerPhysicsUpdate() {
  float drag = movement->airResistance;
  if (isCharging) {
    AddChargeForces();
    drag *= movement->chargeAirResistanceMultiplier;
    if (isHittingGroundThisFrame) {
      physics->AddImpulse(Normalized(physics->GetVelocity()) * movement->chargeGroundHitForce);
    }
  }
  // Drag grows with speed and acts against it; charging changes its strength through the
  // multiplier.
  physics->AddForce(-physics->GetVelocity() * drag);
  if (ground.grounded) {
    AddSpeedSustainForce();
    AddAdditionalGroundGravity();
  }
  CheckForPlayerMovingBackwards();
}

void RollingMovement::AddChargeForces() {
  // The charge presses the ball onto whatever it touches: the ground first, then a ridden wall,
  // and in free air straight down.
  const Vector3 away = ground.grounded          ? ground.groundNormal
                       : wallStick.isWallRiding ? wallStick.wallNormal
                                                : kUp;
  // A zero velocity has no direction to normalise, so a resting ball is driven forward.
  const Vector3 heading = IsZero(GetVelocity()) ? kForward : Normalized(GetVelocity());
  // The forward part weakens with the climb, so that charging cannot drive the ball skywards: a
  // heading with 0.6 of its length upward keeps 0.4 of the force, a level or falling one all of
  // it.
  physics->AddForce(heading * FadeAlong(heading, kUp) * movement->chargeForwardForce -
                    away * movement->chargeDownwardForce);
}

void RollingMovement::AddSpeedSustainForce() {
  // Helps only between the speed-lines speed and the top speed; a slow ball gets nothing, and a
  // ball at its limit is not pushed beyond it.
  if (!isAtSpeedLinesSpeed || currentSpeed >= movement->maxSpeed) return;
  const Vector3& normal = ground.groundNormal;
  // The double cross product removes the part of the velocity that points into or out of the
  // ground. On flat ground (0, -3, 20) becomes (0, 0, 20).
  const Vector3 alongGround = glm::cross(normal, glm::cross(physics->GetVelocity(), normal));
  physics->AddForce(Normalized(alongGround) * movement->additionalSpeedSustainAcceleration);
}

void RollingMovement::AddAdditionalGroundGravity() {
  // Applied above the centre, so on a slope it turns the ball as well as pressing it down; on
  // level ground it passes through the centre and only presses.
  physics->AddForceAtPosition(-ground.groundNormal * movement->additionalGroundedGravity,
                              physics->GetPosition() + kUp);
}

void RollingMovement::CheckForPlayerMovingBackwards() {
  const float goal = GetVelocity().z < -kRollBackSpeed ? kMaxPush : kIdlePush;
  // The push moves gradually both ways, so it neither hits the ball at once when it rolls back nor
  // vanishes as soon as it recovers.
  currentPushBackForce = MoveTowards(currentPushBackForce, goal, Time::kPhysicsStep * kPushRamp);
  ApplyGradualForce(kForward * currentPushBackForce);
}

void RollingMovement::PlayerSwipe(Vector2 swipeInput, float gestureTime) {
  // The negated comparison refuses NaN as well as zero, so the normalising further down has a real
  // direction to work on.
  if (currentMount || isCharging || !(SquaredLength(swipeInput) > 0)) return;
  const float influence =
      gestureTime > MovementConfig::SWIPE_TIME ? MovementConfig::SWIPE_INFLUENCE_DECAY : 1;
  const float strength = movement->swipeForceMultiplier * influence +
                         (ground.grounded ? 0 : movement->additionalInAirSwipeForce);
  // The torque's axis lies at right angles to the swipe: a swipe of (0, 1) spins about +x, one of
  // (1, 0) about -z.
  physics->AddTorque(Vector3(swipeInput.y, 0, -swipeInput.x) * movement->swipeTorqueMultiplier *
                     influence * Time::Delta());

  Vector3 force = Vector3(swipeInput.x, 0, swipeInput.y) * strength * Time::Delta();
  // Above top speed a swipe can still steer or brake but not accelerate. Along the motion it fades
  // to 0, at 60 degrees half remains, and sideways or backwards it keeps its full strength.
  if (currentSpeed > movement->maxSpeed) {
    force *= FadeAlong(Normalized(force), Normalized(physics->GetVelocity()));
  }
  physics->AddForce(force);
}

void RollingMovement::ChargeJump() {
  isCharging = true;
  // Builds up by frame time and stops at 1; half of fullJumpChargeTime gives 0.5.
  jumpPercentage = Clamp01(jumpPercentage + Time::Delta() / movement->fullJumpChargeTime);
}

void RollingMovement::PlayerActionRelease() {
  // The mount hears of the release first. If it lets go of its rider in response, the jump adds to
  // the velocity that DetachMount has handed over.
  if (currentMount) currentMount->PlayerActionRelease();
  Jump();
}

void RollingMovement::Jump() {
  // A release too soon after the last jump does nothing, yet its charge is still lost below. Being
  // airborne does not prevent a jump, only its ground effect.
  if (Time::Now() - timeOfLastJump > movement->minTimeBetweenJumps) {
    physics->AddImpulse(Lerp(movement->minJumpForce, movement->maxJumpForce, jumpPercentage));
    timeOfLastJump = Time::Now();
    OnJumped.Raise(jumpPercentage);
    auto* visuals = GetComponent<CharacterVisuals>();
    if (visuals && ground.grounded) visuals->JumpEffect();
  }
  ResetJumpCharge();
}

void RollingMovement::PlayerActionCancel() {
  if (currentMount) currentMount->PlayerActionCancel();
  ResetJumpCharge();
}

void RollingMovement::ResetJumpCharge() {
  jumpPercentage = 0;
  isCharging = false;
}

// A mounted body has its velocity cleared every step, so an impulse given to it would be lost; the
// mount has to receive it.
void RollingMovement::ApplyImpluse(Vector3 impluse) {
  currentMount ? currentMount->ApplyImpulse(impluse) : physics->AddImpulse(impluse);
}

void RollingMovement::ApplyGradualForce(Vector3 force) {
  currentMount ? currentMount->ApplyGradualForce(force) : physics->AddForce(force);
}

void RollingMovement::HardSetVelocity(Vector3 velocity) {
  currentMount ? currentMount->HardSetVelocity(velocity) : physics->SetVelocity(velocity);
}

void RollingMovement::LaunchSelf(Vector3 upVector, float upwardStrength, float forwardStrength) {
  if (Time::Now() - timeOfLastLaunch <= minTimeBetweenLaunches) return;
  // The vertical speed is added upwards whatever its sign, so a ball falling at 12 gets 12 more
  // lift and the fall does not swallow the launch.
  ApplyImpluse(upVector * upwardStrength + kForward * forwardStrength +
               kUp * std::abs(GetVelocity().y));
  timeOfLastLaunch = Time::Now();
}

void RollingMovement::ApplyFrictionImpluse(float velocityMultiplier) {
  physics->AddImpulse(-physics->GetVelocity() * velocityMultiplier);
}

void RollingMovement::ZeroOutVelocity() {
  physics->SetVelocity({});
  physics->SetAngularVelocity({});
}

void RollingMovement::DisablePhysics() {
  // Kinematic stops the engine from moving the body, and the flag stops OnPhysicsStep, so ground,
  // wall and speed status keep their last values.
  physics->SetKinematic(true);
  physicsEnabled = false;
}

void RollingMovement::EnablePhysics() {
  physics->SetKinematic(false);
  physicsEnabled = true;
}

void RollingMovement::AttachMount(MountBase* mount) { currentMount = mount; }

void RollingMovement::DetachMount() {
  // Read before the pointer is cleared. The body was held at zero velocity during the ride and
  // would otherwise drop from a moving mount at a standstill.
  if (currentMount) physics->SetVelocity(currentMount->GetVelocity());
  currentMount = nullptr;
}

Vector3 RollingMovement::GetVelocity() const {
  return currentMount ? currentMount->GetVelocity() : physics->GetVelocity();
}

float RollingMovement::GetMass() const {
  return currentMount ? currentMount->GetMass() : physics->GetMass();
}

float RollingMovement::GetNormalizedSpeed() const {
  // Reaches 1 at the speed-lines speed, which is not the top speed, and stays there beyond it.
  return Clamp01(glm::length(GetVelocity()) / movement->speedLinesSpeed);
}

CharacterHealthInfo RollingMovement::GetHealthInfo() const {
  return characterHealth->GetCharacterHealthInfo();
}

void RollingMovement::EnteredEntryPointResponse() {
  if (currentMount) currentMount->HoldStill();
  DisablePhysics();
  ZeroOutVelocity();
  // Drops a half-built charge, so that it cannot carry over into the first jump after the exit.
  ResetJumpCharge();
}

// A mount has coasted on meanwhile, and must not pull its rider after it.
void RollingMovement::LeftEntryPointResponse() {
  if (currentMount) currentMount->DetachSelf(true);
  // Comes after the detaching, because DetachMount gives the body the mount's velocity, and before
  // the physics return, so that the ball starts from rest.
  ZeroOutVelocity();
  ResetJumpCharge();
  EnablePhysics();
}

}  // namespace tg
