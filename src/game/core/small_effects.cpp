/*
 * Holds small components that answer triggers, calls and frames with sounds, particles and
 * rotation. ParticleAtRaycastPoint builds on DestroyAfterTime: it plays a new particle system and
 * gives it a lifetime.
 */
#include "game/core/small_effects.h"

#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/physics_utilities.h"

namespace tg {

REGISTER_COMPONENT(EffectTrigger);
REGISTER_COMPONENT(ParticleSpawner);
REGISTER_COMPONENT(ParticleAtRaycastPoint);
REGISTER_COMPONENT(DestroyAfterTime);
REGISTER_COMPONENT(RotateFollow);
REGISTER_COMPONENT(SimpleRotate);
REGISTER_COMPONENT(AnimationEventCaller);

void EffectTrigger::Describe(Fields& fields) {
  FIELD(soundToTrigger);
  FIELD(particleEffectToTrigger);
}

void EffectTrigger::OnTriggerEnter(Collider& other) {
  if (!PhysicsUtilities::IsPlayer(other)) return;
  if (soundToTrigger) AudioManager::PlaySound(soundToTrigger, Object());
  // The burst appears where the entering body is, not at the trigger's own position.
  if (particleEffectToTrigger) Instantiate(particleEffectToTrigger, other.Object()->Position());
}

void ParticleSpawner::Describe(Fields& fields) {
  REQUIRED_FIELD(particleSystemObject);
  OPERATION(PlayParticle);
}

void ParticleSpawner::PlayParticle() {
  // Each call makes a new system, so a second call does not restart the first one's particles.
  Instantiate(particleSystemObject, Object()->Position(), Object()->Rotation())->Play();
}

void ParticleAtRaycastPoint::Describe(Fields& fields) {
  REQUIRED_FIELD(particleRenderer);
  FIELD(destroyTime);
  FIELD(soundEffectToPlay);
}

void ParticleAtRaycastPoint::PlayPRAtHitPoint(const RaycastHit& hit) {
  // The effect is made under this object and faces along the surface normal, away from what was
  // hit.
  ParticleSystem* effect =
      Instantiate(particleRenderer, hit.point, LookRotation(hit.normal), Object());
  effect->Play();
  // Works whether or not the template already carries a DestroyAfterTime.
  effect->Object()->GetOrAddComponent<DestroyAfterTime>()->DestroyTime(destroyTime);
  if (soundEffectToPlay) AudioManager::PlaySound(soundEffectToPlay, Object());
}

void DestroyAfterTime::Describe(Fields& fields) {
  OPERATION(DestroyTime);
  OPERATION(DestroyObject);
}

void DestroyAfterTime::DestroyTime(float time) {
  After(time, [this] { DestroyObject(); });
}

void DestroyAfterTime::DestroyObject() { Object()->Destroy(); }

void RotateFollow::Describe(Fields& fields) { FIELD(targetRotation); }

void RotateFollow::OnFrame() {
  // Only the rotation is copied; without a target the object keeps the one it has.
  if (targetRotation) Object()->SetRotation(targetRotation->Rotation());
}

void SimpleRotate::Describe(Fields& fields) {
  FIELD(rotSpeed);
  FIELD(unscaledTime);
}

void SimpleRotate::OnFrame() {
  // At 90 degrees per second a frame of 0.02 seconds turns the object 1.8 degrees. With
  // unscaledTime the turn ignores any slowing of game time.
  Object()->Rotate(rotSpeed * (unscaledTime ? Time::RealDelta() : Time::Delta()));
}

void AnimationEventCaller::Describe(Fields& fields) {
  FIELD(animationTrigger);
  OPERATION(TriggerEvent);
}

}  // namespace tg
