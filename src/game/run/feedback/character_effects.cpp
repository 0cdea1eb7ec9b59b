/*
 * Keeps a body's effects under a scene object of their own and moves them by hand. Create
 * instantiates every template beneath that root, and Follow then has to be called with the body's
 * position for the effects to keep up. PlayAt and ShowTrail start single effects at a given place,
 * and Dismiss winds the whole set down.
 */
#include "game/run/feedback/character_effects.h"

#include "engine/effects/particle_system.h"
#include "engine/effects/trail_renderer.h"
#include "game/run/feedback/character_effects_definition.h"

namespace tg {
namespace {

// Particles that live longer than this are cut off when the root is destroyed.
constexpr float kFadeTime = 2;  // Seconds.

}  // namespace

CharacterEffects* CharacterEffects::Create(const CharacterEffectsDefinition& definition,
                                           Vector3 position) {
  SceneObject* root = SceneObject::Create("Character Effects");
  root->SetPosition(position);
  auto* made = root->AddComponent<CharacterEffects>();
  made->trailEffect = Instantiate(definition.trailEffectTemplate, root);
  made->jumpEffect = Instantiate(definition.jumpEffectTemplate, root);
  made->jumpEffectSmall = Instantiate(definition.jumpEffectSmallTemplate, root);
  made->jumpEffectOnGround = Instantiate(definition.playerJumpEffectOnGround, root);
  made->onJumpCharacterEffect = Instantiate(definition.playerOnJumpEffect, root);
  made->wallRideCharacterEffect = Instantiate(definition.playerWallRideEffect, root);
  made->airTimeTrailEffect = Instantiate(definition.airTimeCharacterEffect, root);
  made->onMountTrailEffect = Instantiate(definition.onMountCharacterEffect, root);
  made->chargeParticles = Instantiate(definition.chargeParticlesTemplate, root);
  made->speedTrail = Instantiate(definition.playerSpeedTrailTemplate, root);
  made->impactEffect = Instantiate(definition.playerImpactEffect, root);
  made->greatJumpEffect = Instantiate(definition.playerGreatJumpEffect, root);
  made->swipeEffectRoot = Instantiate(definition.playerSwipeEffect, root);
  made->swipeEffectParticles = made->swipeEffectRoot->GetComponentInChildren<ParticleSystem>();
  // Both trails must start inactive: ShowTrail returns at once for an active one, and would skip
  // the first showing.
  made->airTimeTrailEffect->SetActive(false);
  made->onMountTrailEffect->SetActive(false);
  return made;
}

// Sets positions but no rotations. The effects not listed here, such as the impact and the jump on
// the ground, stay where they were last placed.
void CharacterEffects::Follow(Vector3 center, Vector3 bottom) {
  for (ParticleSystem* effect :
       {jumpEffect, jumpEffectSmall, onJumpCharacterEffect, wallRideCharacterEffect}) {
    effect->Object()->SetPosition(bottom);
  }
  for (SceneObject* trail : {airTimeTrailEffect, onMountTrailEffect}) trail->SetPosition(bottom);
  for (ParticleSystem* effect : {chargeParticles, speedTrail, greatJumpEffect}) {
    effect->Object()->SetPosition(center);
  }
  swipeEffectRoot->SetPosition(center);
}

void CharacterEffects::Dismiss() {
  for (auto* effect : Object()->GetComponentsInChildren<ParticleSystem>()) effect->Stop();
  After(kFadeTime, [this] { Object()->Destroy(); });
}

void CharacterEffects::PlayAt(ParticleSystem& effect, Vector3 position, Quaternion rotation) {
  // The pose is set before Play, so that the first particles already appear in the right place.
  effect.Object()->SetPosition(position);
  effect.Object()->SetRotation(rotation);
  effect.Play();
}

void CharacterEffects::ShowTrail(SceneObject& trail, Vector3 position) {
  // A trail already shown is left alone, so repeated calls do not wipe its ribbon.
  if (trail.IsActiveSelf()) return;
  // The old points are cleared and the trail is moved while it is still inactive, so no ribbon
  // stretches from where it was last seen to the new position.
  for (auto* ribbon : trail.GetComponentsInChildren<TrailRenderer>()) ribbon->Clear();
  trail.SetPosition(position);
  trail.SetActive(true);
}

}  // namespace tg
