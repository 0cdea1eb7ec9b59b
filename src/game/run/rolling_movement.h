// The physics of one rolling body: it turns gestures into forces and jumps, and keeps the ball
// moving down the mountain. While the body rides a mount, whatever pushes it pushes the mount.
#pragma once

#include "engine/scene/component.h"
#include "game/run/body_status.h"
#include "game/run/entry_point_effectable.h"

namespace tg {

class CharacterHealth;
class MountBase;
class MovementConfig;
class Rigidbody;

class RollingMovement : public Component, public IEntryPointEffectable {
 public:
  Event<float> OnJumped;  // With the charge, from 0 to 1.

  // Must be called before the body's first frame or step.
  void InitializeMovement(const MovementConfig* configData) { movement = configData; }
  const MovementConfig& GetConfig() const { return *movement; }

  // `swipeInput` is the finger's speed: screen heights a second, times the sensitivity.
  void PlayerSwipe(Vector2 swipeInput, float gestureTime);
  void PlayerActionHold() { ChargeJump(); }
  void PlayerActionRelease();
  void PlayerActionCancel();
  void ResetJumpCharge();

  void ApplyImpluse(Vector3 impluse);
  void ApplyGradualForce(Vector3 force);
  void HardSetVelocity(Vector3 velocity);
  void LaunchSelf(Vector3 upVector, float upwardStrength, float forwardStrength);
  void ApplyFrictionImpluse(float velocityMultiplier);
  void ZeroOutVelocity();
  void DisablePhysics();
  void EnablePhysics();

  void AttachMount(MountBase* mount);
  void DetachMount();
  bool HasVehicleReference() const { return currentMount.Get() != nullptr; }
  MountBase* GetMount() const { return currentMount; }
  // Held beside a flock partner's mount, or taken by an entry point; not set by riding as such.
  bool IsInMount() const { return isInMount; }
  void SetMountedStatus(bool mountedStatus) { isInMount = mountedStatus; }

  Vector3 GetPosition() const { return Object()->Position(); }
  Vector3 GetVelocity() const;
  float GetMass() const;
  float GetNormalizedSpeed() const;
  const GroundStatus& GetGroundStatus() const { return ground; }
  const WallStickStatus& GetWallStickData() const { return wallStick; }
  bool IsAtSpeedLinesSpeed() const { return isAtSpeedLinesSpeed; }
  // As measured at the last physics step: a body that an entry point has stopped keeps the speed
  // it arrived with.
  float GetCurrentSpeed() const { return currentSpeed; }
  bool IsCharging() const { return isCharging; }
  CharacterHealthInfo GetHealthInfo() const;
  CharacterHealth& GetHealth() const { return *characterHealth; }
  Rigidbody& GetRigidbody() const { return *physics; }

  void EnteredEntryPointResponse() override;
  void LeftEntryPointResponse() override;

  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;
  void OnRemoved() override;

 private:
  static constexpr float minTimeBetweenLaunches = 0.1f;
  static constexpr LayerMask wallStickMask{Layer::Ground, Layer::Wall};

  void MountedPositionUpdate();
  void SpeedCheck();
  void CheckGrounded();
  void MountPhysicsUpdate();
  void WallStickUpdate();
  WallStickStatus WallStickCheck() const;
  void PlayerPhysicsUpdate();
  void AddChargeForces();
  void AddSpeedSustainForce();
  void AddAdditionalGroundGravity();
  void CheckForPlayerMovingBackwards();
  void ChargeJump();
  void Jump();
  void EntryPointVisualEffectResponse() { isInMount = true; }
  void EntryPointUndoneResponse() { isInMount = false; }

  Ref<Rigidbody> physics;
  GroundStatus ground;
  bool isHittingGroundThisFrame = false;
  WallStickStatus wallStick;
  float physicsCastDistance = 0;
  float jumpPercentage = 0;
  float timeOfLastJump = -kInfinity;
  float currentSpeed = 0;
  bool isCharging = false;
  bool isAtSpeedLinesSpeed = false;
  float timeOfLastLaunch = -kInfinity;
  float currentPushBackForce = 0;
  const MovementConfig* movement = nullptr;
  Ref<CharacterHealth> characterHealth;
  Ref<MountBase> currentMount;
  bool isInMount = false;
  bool physicsEnabled = true;
};

}  // namespace tg
