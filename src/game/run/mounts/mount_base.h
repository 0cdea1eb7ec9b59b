// A vehicle that waits on the track, takes the body that touches it as its rider, and is steered by
// a virtual joystick until the rider jumps off or the fuel runs out.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class CharacterCollisionHandler;
class ParticleSystem;
class Rigidbody;
class RollingMovement;
class SoundEffect;

class MountBase : public Component {
 public:
  using MountAction = Event<>;

  static inline MountAction OnAnyMountEntered;
  static inline MountAction OnAnyMountExited;
  MountAction OnMounted;

  virtual void AttachSelf(RollingMovement& rollingMovement);
  virtual void DetachSelf(bool destroyMount);
  // The rider makes these four calls.
  virtual void MountPhysicsUpdate() = 0;
  virtual void MountUpdate();
  virtual void PlayerActionRelease();
  virtual void PlayerActionCancel() {}
  virtual void ApplyImpulse(Vector3 impluse);
  virtual void ApplyGradualForce(Vector3 force);
  virtual void HardSetVelocity(Vector3 velocity);

  // The rider's body is being destroyed: the ride ends, and the mount is left where it is.
  void LoseRider();
  // The rider has reached an entry point, where the fruit's roll ends: the mount stops there too,
  // rather than carry the held fruit on past the gate.
  void HoldStill();

  Vector3 GetVelocity() const;
  float GetMass() const;
  Vector3 GetMountPosition() const { return playerMountPosition->Position(); }
  float GetFuelPercentage() const { return fuelPercentage; }
  static Vector2 GetScreenNormailizedTouchPosition();
  void ResetJoystickAnchor(Vector2 touchPosition) { joystickAnchorPosition = touchPosition; }
  void DisableShineAndBob();
  void SelfDestruct();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;
  void OnRemoved() override;

 protected:
  static constexpr float joystickRadius = 0.2f;  // Fractions of the screen.

  virtual bool TakesRider() const = 0;
  // Undoes what the kind did to its rider at the attach.
  virtual void ReleaseRider() = 0;
  // False once the tank is empty.
  bool BurnFuel(float secondsInTank);
  void Wreck(const SoundEffect* sound);
  void Abandon(const SoundEffect* sound, float secondsToLive);
  static void SetPlaying(std::span<const Ref<ParticleSystem>> effects, bool playing);

  Vector2 playerInput{0};  // The joystick's deflection; a fast finger takes it past 1.
  Ref<Rigidbody> physics;
  Ref<RollingMovement> currentPlayer;
  Ref<CharacterCollisionHandler> collisionHandler;  // The rider's.

 private:
  void UpdateJoystick();

  float joystickFalloff = 3;  // Per second.
  const Template* breakParticlesTemplate = nullptr;
  Vector2 joystickAnchorPosition{0};
  Ref<SceneObject> playerMountPosition;
  const SoundEffect* breakWarning = nullptr;
  float fuelAudioWarningPoint = 0.4f;
  float fuelPercentage = 1;
  bool isLowFuelWarning = false;
  bool isHeld = false;  // At an entry point, where a jump cannot take the rider off.
};

}  // namespace tg
