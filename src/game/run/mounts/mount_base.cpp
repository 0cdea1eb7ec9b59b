/*
 * Carries the part of a ride that all mounts share. Touching the trigger leads to AttachSelf,
 * which links mount and rider to each other and frees the body to move; the rider's calls then
 * keep the joystick, fuel and forces going. DetachSelf undoes the link, and the kinds add their
 * own wrecking or abandoning after it. A kind that needs the rider's velocity must read it before
 * calling the base AttachSelf.
 */
#include "game/run/mounts/mount_base.h"

#include "engine/base/device.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/input_handler.h"
#include "game/core/timescale_manager.h"
#include "game/run/character_collision_handler.h"
#include "game/run/feedback/pick_up_animator.h"
#include "game/run/follow_player_camera.h"
#include "game/run/pickups/player_body.h"
#include "game/run/rolling_movement.h"
#include "game/ui/hud/world_ui_displayer.h"

namespace tg {
namespace {

constexpr float kBoardingShake = 0.5f;
constexpr float kBoardingTimeScale = 0.01f;

}  // namespace

void MountBase::Describe(Fields& fields) {
  FIELD(joystickFalloff);
  REQUIRED_FIELD(breakParticlesTemplate);
  REQUIRED_FIELD(playerMountPosition);
  REQUIRED_FIELD(breakWarning);
  FIELD(fuelAudioWarningPoint);
}

void MountBase::OnCreated() {
  physics = Object()->GetOrAddComponent<Rigidbody>();
  physics->SetKinematic(true);
}

void MountBase::OnTriggerEnter(Collider& other) {
  RollingMovement* body = PlayerBodyOf(other);
  // A flock's passengers ride too, though only one of its bodies has the mount.
  if (!body || body->HasVehicleReference() || body->IsInMount()) return;
  if (!currentPlayer && TakesRider()) AttachSelf(*body);
}

void MountBase::AttachSelf(RollingMovement& rollingMovement) {
  OnMounted.Raise();
  OnAnyMountEntered.Raise();
  // A finger may already be down from steering the fruit; anchoring at its position starts the
  // joystick from zero offset.
  ResetJoystickAnchor(GetScreenNormailizedTouchPosition());
  if (auto* idle = GetComponent<PickUpAnimator>()) idle->Remove();
  DisableShineAndBob();
  FollowPlayerCamera::ShakePlayerCamera(kBoardingShake);
  TimescaleManager::SloMoPunch(kBoardingTimeScale);

  // An abandoned mount has a self-destruct timer running, which would otherwise destroy it under
  // its new rider.
  CancelTimers();
  currentPlayer = &rollingMovement;
  collisionHandler = rollingMovement.GetComponent<CharacterCollisionHandler>();
  rollingMovement.AttachMount(this);
  rollingMovement.ZeroOutVelocity();
  physics->SetKinematic(false);
}

void MountBase::DetachSelf(bool /*destroyMount*/) {
  OnAnyMountExited.Raise();
  if (!currentPlayer) return;
  // Must come before the pointers are cleared, since the kinds still use collisionHandler in it.
  ReleaseRider();
  currentPlayer->DetachMount();
  currentPlayer = nullptr;
  collisionHandler = nullptr;
}

void MountBase::LoseRider() {
  AudioManager::StopSound(breakWarning, Object());
  // The qualified call skips the kinds' overrides, so nothing is wrecked or abandoned and the
  // dying rider gets no impulse; ReleaseRider still runs.
  MountBase::DetachSelf(false);
}

void MountBase::HoldStill() {
  isHeld = true;
  physics->SetVelocity({});
  physics->SetAngularVelocity({});
  physics->SetKinematic(true);
}

void MountBase::OnRemoved() {
  // Covers a mount destroyed while ridden, so that the rider is detached from it. After a normal
  // exit currentPlayer is already null.
  if (currentPlayer) LoseRider();
}

void MountBase::DisableShineAndBob() {
  for (auto* renderer : Object()->GetComponentsInChildren<MeshRenderer>(Inactive::Include)) {
    for (Material* material : renderer->Materials()) {
      material->SetFloat("_ShinePower", 0);
      material->SetFloat("_MoveSpeed", 0);
    }
  }
}

void MountBase::MountUpdate() {
  UpdateJoystick();
  if (!currentPlayer) return;
  WorldUIDisplayer::DisplayFillWheel(fuelPercentage);
  // The exchange sets the flag on the first frame below the mark, so the warning starts once. At
  // 0.4, a 10 second tank warns with just under 4 seconds left.
  if (fuelPercentage < fuelAudioWarningPoint && !std::exchange(isLowFuelWarning, true)) {
    AudioManager::PlaySound(breakWarning, Object());
  }
}

Vector2 MountBase::GetScreenNormailizedTouchPosition() {
  return InputHandler::GetTouchPosition() / Screen::Size();
}

void MountBase::UpdateJoystick() {
  const Vector2 finger = GetScreenNormailizedTouchPosition();
  if (!InputHandler::IsTouching()) {
    playerInput = Lerp(playerInput, Vector2(0), Time::Delta() * joystickFalloff);
  } else if (InputHandler::IsFirstTouch()) {
    ResetJoystickAnchor(finger);
  } else {
    const Vector2 offset = finger - joystickAnchorPosition;
    // The anchor is dragged along behind a finger that leaves the circle. With the anchor at x 0.5
    // and the finger at 0.8, the anchor moves to 0.6 and the input is 1.5 for this frame; a finger
    // at rest then gives 1.
    if (glm::length(offset) > joystickRadius) {
      ResetJoystickAnchor(finger - Normalized(offset) * joystickRadius);
    }
    playerInput = offset / joystickRadius;
  }
}

void MountBase::PlayerActionRelease() {
  // Lifting a finger that was only steering does not end the ride; the rider must have been
  // charging a jump.
  if (currentPlayer && currentPlayer->IsCharging() && !isHeld) DetachSelf(false);
}

bool MountBase::BurnFuel(float secondsInTank) {
  // Fuel is a fraction of the tank and is not refilled at boarding, so a car taken again goes on
  // with what was left.
  fuelPercentage -= Time::kPhysicsStep / secondsInTank;
  return fuelPercentage > 0;
}

void MountBase::Wreck(const SoundEffect* sound) {
  AudioManager::PlaySound(sound, Object());
  SelfDestruct();
}

void MountBase::Abandon(const SoundEffect* sound, float secondsToLive) {
  AudioManager::PlaySound(sound, Object());
  After(secondsToLive, [this] { SelfDestruct(); });
}

void MountBase::SelfDestruct() {
  AudioManager::StopSound(breakWarning, Object());
  Instantiate(breakParticlesTemplate, Object()->Position(), Object()->Rotation());
  Object()->Destroy();
}

void MountBase::SetPlaying(std::span<const Ref<ParticleSystem>> effects, bool playing) {
  for (ParticleSystem* effect : effects) effect->SetPlaying(playing);
}

void MountBase::ApplyImpulse(Vector3 impluse) { physics->AddImpulse(impluse); }

void MountBase::ApplyGradualForce(Vector3 force) { physics->AddForce(force); }

void MountBase::HardSetVelocity(Vector3 velocity) { physics->SetVelocity(velocity); }

Vector3 MountBase::GetVelocity() const { return physics->GetVelocity(); }

float MountBase::GetMass() const { return physics->GetMass(); }

}  // namespace tg
