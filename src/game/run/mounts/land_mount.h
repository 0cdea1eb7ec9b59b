// A car. It drives itself downhill, turns towards the joystick and smashes obstacles unharmed.
#pragma once

#include "game/core/physics_utilities.h"
#include "game/run/mounts/mount_base.h"

namespace tg {

class LandMount : public MountBase {
 public:
  void AttachSelf(RollingMovement& rollingMovement) override;
  void DetachSelf(bool destroyMount) override;
  void MountPhysicsUpdate() override;
  // Changes the velocity by the vector itself, whatever the car weighs.
  void ApplyImpulse(Vector3 impluse) override;

  // Wrecks the car at a wall ahead or a roof above. The game lets cars bounce off instead.
  void CheckForCrash();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  static constexpr float minTimeBetweenExitAndReEntry = 0.5f;
  static constexpr LayerMask wallMask{Layer::Wall};

  bool TakesRider() const override;
  void ReleaseRider() override;
  void Drive();
  void Steer();

  float exitForce = 5;
  float airResistance = 0.25f;
  float tireResistance = 1;
  float acceleration = 20;
  float entranceForceMultiplier = 0.2f;  // The share of the rider's speed that the car gets.
  float timeToRideCart = 10;             // Seconds of fuel.
  float turnSpeed = 5;
  float timeToKillAfterAbandonment = 3;
  std::vector<Ref<ParticleSystem>> tireEffects;
  const SoundEffect* carEnter = nullptr;
  const SoundEffect* carRoll = nullptr;
  const SoundEffect* carExit = nullptr;
  const SoundEffect* carBreak = nullptr;

  GroundStatus ground;
  float objectHeight = 0;
  float objectLength = 0;
  float timeMountExited = -kInfinity;
};

}  // namespace tg
