/*
 * Turns contact with a hazard into damage or death. An obstacle breaks on any reported hit, then
 * either hurts the character or only shakes the camera. A kill zone acts by itself on its trigger
 * and ends the player's whole character, not just the body that touched it.
 */
#include "game/run/pickups/hazards.h"

#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/physics_utilities.h"
#include "game/run/character_health.h"
#include "game/run/feedback/character_visuals.h"
#include "game/run/feedback/juice_effects.h"
#include "game/run/follow_player_camera.h"
#include "game/run/pickups/market_entry_point.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"

namespace tg {
namespace {

constexpr float kHarmlessHitShake = 0.5f;

}  // namespace

void Obstacle::Describe(Fields& fields) {
  FIELD(breakEffect);
  FIELD(hitFriction);
  FIELD(damageToDo);
  FIELD(treeBreakSound);
}

void Obstacle::ObstacleHit(SceneObject* character, bool damageCharacter) {
  Break();
  // The character is dereferenced only on this path, so a harmless hit may pass null.
  if (damageCharacter) return Hurt(*character);
  FollowPlayerCamera::ShakePlayerCamera(kHarmlessHitShake);
}

void Obstacle::Break() {
  if (breakEffect) {
    AudioManager::PlaySound(treeBreakSound, Object());
    Instantiate(breakEffect, Object()->Position(), Object()->Rotation());
  }
  Object()->SetActive(false);
}

void Obstacle::Hurt(SceneObject& character) const {
  auto* movement = character.GetComponent<RollingMovement>();
  // A mounted body loses neither health nor speed, though the obstacle has already been broken by
  // then.
  if (movement && movement->IsInMount()) return;
  if (auto* health = character.GetComponent<CharacterHealth>()) {
    JuiceEffects::TriggerBasicHitEffects();
    if (CharacterVisuals* visuals = health->GetCharacterVisuals()) visuals->DamageEffect();
    health->DoDamage(damageToDo);
  }
  // Friction does not depend on health: a body without a health component is still slowed. With a
  // hitFriction of 0.5, a speed of 20 drops to 10.
  if (movement) movement->ApplyFrictionImpluse(hitFriction);
}

void KillCollider::OnTriggerEnter(Collider& other) {
  // The rest of a flock rolls on while the market opens, and must not drown what has got there.
  if (MarketEntryPoint::IsFruitInAGate()) return;
  if (PhysicsUtilities::IsPlayer(other)) PlayerCharacter::KillCharacter();
}

REGISTER_COMPONENT(Obstacle);
REGISTER_COMPONENT(KillCollider);

}  // namespace tg
