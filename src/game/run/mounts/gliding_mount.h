// A glider. It sinks slowly, banks with the joystick, breaks on the ground and is ridden once.
#pragma once

#include "game/run/mounts/mount_base.h"

namespace tg {

class GlidingMount : public MountBase {
 public:
  void AttachSelf(RollingMovement& rollingMovement) override;
  void DetachSelf(bool destroyMount) override;
  void MountPhysicsUpdate() override;

  void Describe(Fields& fields) override;

 private:
  bool TakesRider() const override { return canAttach; }
  void ReleaseRider() override;
  bool CanCrash() const { return Time::Now() - timeAttached > minimumTimeOnGlider; }
  void RiderHitLevel(const Collision& collision);
  void Glide();
  void Roll();
  void Steer();

  float entranceSpeedMultiplier = 1.2f;
  float entranceYForce = 5;
  float glidePercentage = 0.7f;  // The share of gravity that the glide cancels.
  float forwardAcceration = 10;
  float timeToRide = 4;  // Seconds of fuel.
  Vector3 chargingForce{0};
  float airResistance = 1.5f;
  float minimumTimeOnGlider = 1;
  float swipeForceMultiplier = 100;
  float rotationSpringyness = 2;
  float rotationSwipeMultiplier = 2;  // Degrees a step at full deflection.
  float rotationalDamping = 0.5f;
  std::vector<Ref<ParticleSystem>> flyingEffects;
  const SoundEffect* gliderEnter = nullptr;
  const SoundEffect* gliderExit = nullptr;
  const SoundEffect* gliderFly = nullptr;
  const SoundEffect* gliderBreak = nullptr;

  float timeAttached = 0;
  float currentZRotation = 0;  // Degrees.
  float rotationalVelocity = 0;
  bool canAttach = true;
};

}  // namespace tg
