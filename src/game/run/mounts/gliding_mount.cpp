/*
 * Flies a glider from boarding to its end. Attaching turns the fruit's speed into an opening
 * impulse; after that each physics step burns fuel, looks for ground, then applies lift, roll and
 * steering in that order. An empty tank or a crash leads to DetachSelf(true), which destroys the
 * glider at once, while a jump off shoves it away to self-destruct a few seconds later.
 */
#include "game/run/mounts/gliding_mount.h"

#include "engine/base/random.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/timescale_manager.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/progression/garage/mount_unlock_profile.h"
#include "game/run/character_collision_handler.h"
#include "game/run/follow_player_camera.h"
#include "game/run/rolling_movement.h"
#include "game/services/achievement_handler.h"

namespace tg {
namespace {

constexpr float kGroundProbe = 1;  // Metres.
constexpr float kCrashShake = 0.6f;
constexpr float kCrashTimeScale = 0.01f;
constexpr float kAbandonedLife = 3;  // Seconds.
constexpr Vector3 kAbandonedImpulse{-20, 0, 20};
constexpr float kAbandonedTorque = 500;
constexpr float kLeastSink = 0.2f;

// Goes by the glider equipped in the profile, not by the object being left.
void CheckBailOutAchievement() {
  const MountInfo& glider =
      PlayerProfileHandler::GetMountUnlockProfile().GetEquippedMount(MountTypes::Glider);
  if (glider.nameLocalizationKey == "MN_CropDuster") {
    AchievementHandler::UnlockAchievement(AchievementTypes::BailOutAirborne);
  }
}

}  // namespace

REGISTER_COMPONENT(GlidingMount);

void GlidingMount::Describe(Fields& fields) {
  MountBase::Describe(fields);
  FIELD(entranceSpeedMultiplier);
  FIELD(entranceYForce);
  FIELD(glidePercentage);
  FIELD(forwardAcceration);
  FIELD(timeToRide);
  FIELD(chargingForce);
  FIELD(airResistance);
  FIELD(minimumTimeOnGlider);
  FIELD(swipeForceMultiplier);
  FIELD(rotationSpringyness);
  FIELD(rotationSwipeMultiplier);
  FIELD(rotationalDamping);
  FIELD(flyingEffects);
  REQUIRED_FIELD(gliderEnter);
  REQUIRED_FIELD(gliderExit);
  REQUIRED_FIELD(gliderFly);
  REQUIRED_FIELD(gliderBreak);
}

void GlidingMount::AttachSelf(RollingMovement& rollingMovement) {
  // Read first, because the base attach zeroes the fruit's velocity. The vertical part is dropped:
  // with the defaults a fruit moving at (5, -8, 20) gives an impulse of (6, 5, 24).
  const Vector3 entry = rollingMovement.GetVelocity() * entranceSpeedMultiplier;
  AudioManager::PlaySound(gliderEnter, Object());
  AudioManager::PlaySound(gliderFly, Object());
  MountBase::AttachSelf(rollingMovement);
  if (collisionHandler) {
    collisionHandler->OnCollidedWithLevel.Add(this, &GlidingMount::RiderHitLevel);
  }
  Object()->SetRotation({});
  timeAttached = Time::Now();
  ApplyImpulse({entry.x, entranceYForce, entry.z});
}

void GlidingMount::ReleaseRider() {
  AudioManager::StopSound(gliderFly, Object());
  SetPlaying(flyingEffects, false);
  if (collisionHandler) collisionHandler->OnCollidedWithLevel.RemoveAll(this);
  // Nothing sets this back, so the glider cannot be boarded again while it tumbles through its
  // last seconds.
  canAttach = false;
}

void GlidingMount::DetachSelf(bool destroyMount) {
  // The base call clears currentPlayer, so the rider has to be noted beforehand.
  const bool hadRider = currentPlayer;
  MountBase::DetachSelf(destroyMount);
  if (!hadRider) return;
  CheckBailOutAchievement();
  if (destroyMount) return Wreck(gliderBreak);
  Abandon(gliderExit, kAbandonedLife);
  ApplyImpulse(kAbandonedImpulse);
  physics->AddTorque(Random().OnUnitSphere() * kAbandonedTorque);
}

void GlidingMount::RiderHitLevel(const Collision& /*collision*/) {
  // Contact soon after boarding is forgiven: with the default of 1 second, a hit after 0.8 seconds
  // is ignored and one after 1.2 wrecks the glider.
  if (CanCrash()) DetachSelf(true);
}

void GlidingMount::MountPhysicsUpdate() {
  SetPlaying(flyingEffects, currentPlayer);
  if (!BurnFuel(timeToRide)) return DetachSelf(true);
  if (CanCrash() &&
      PhysicsUtilities::CheckGroundedAtPosition(physics->GetPosition(), kGroundProbe).grounded) {
    FollowPlayerCamera::ShakePlayerCamera(kCrashShake);
    TimescaleManager::SloMoPunch(kCrashTimeScale);
    return DetachSelf(true);
  }
  Glide();
  Roll();
  Steer();
}

void GlidingMount::Glide() {
  // Drag grows with speed until it balances the push: 10 against 1.5 per unit of speed levels out
  // near 6.7 forward.
  physics->AddForce(kForward * forwardAcceration - Physics::kGravity * glidePercentage -
                    GetVelocity() * airResistance);
  if (currentPlayer && currentPlayer->IsCharging()) physics->AddForce(chargingForce);
}

void GlidingMount::Roll() {
  // A damped spring pulls the bank back to level. From 10 degrees at rest, the velocity becomes
  // -20 degrees a second. Spring and damping act per step; only the angle below is scaled by time.
  rotationalVelocity -=
      rotationSpringyness * currentZRotation + rotationalVelocity * rotationalDamping;
  currentZRotation += Time::kPhysicsStep * rotationalVelocity;
  const Vector3 angles = EulerAngles(physics->GetRotation());
  physics->MoveRotation(Euler(angles.x, angles.y, currentZRotation));
}

// The joystick can push the glider down but never lift it.
void GlidingMount::Steer() {
  const float strength = swipeForceMultiplier * Time::kPhysicsStep;
  const float weight = (1 - glidePercentage) * -Physics::kGravity.y;
  float vertical = strength * std::clamp(playerInput.y, -1.0f, 0.0f);
  if (vertical > weight) vertical = weight - kLeastSink;
  physics->AddForce({playerInput.x * strength, vertical, 0});
  // Steer runs after Roll, so this tilt first shows in the next step, with the spring already
  // pulling against it.
  currentZRotation -= playerInput.x * rotationSwipeMultiplier;
}

}  // namespace tg
