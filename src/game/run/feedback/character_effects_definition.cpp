/*
 * Binds the members of the effects asset to its stored fields, with every effect template marked
 * as required.
 */
#include "game/run/feedback/character_effects_definition.h"

#include "engine/effects/particle_system.h"
#include "engine/render/texture.h"

namespace tg {

REGISTER_ASSET(CharacterEffectsDefinition);

void CharacterEffectsDefinition::Describe(Fields& fields) {
  REQUIRED_FIELD(trailEffectTemplate);
  REQUIRED_FIELD(jumpEffectTemplate);
  REQUIRED_FIELD(jumpEffectSmallTemplate);
  REQUIRED_FIELD(chargeParticlesTemplate);
  REQUIRED_FIELD(playerSpeedTrailTemplate);
  REQUIRED_FIELD(playerImpactEffect);
  REQUIRED_FIELD(playerGreatJumpEffect);
  REQUIRED_FIELD(playerJumpEffectOnGround);
  REQUIRED_FIELD(playerOnJumpEffect);
  REQUIRED_FIELD(playerWallRideEffect);
  REQUIRED_FIELD(deathEffect);
  REQUIRED_FIELD(airTimeCharacterEffect);
  REQUIRED_FIELD(onMountCharacterEffect);
  REQUIRED_FIELD(playerSwipeEffect);
  // These last three are not marked required and have defaults in the class. The ground trail
  // divides the body's speed by maxReferenceSpeed, so it must stay above zero.
  FIELD(maxReferenceSpeed);
  FIELD(maxTrailEmission);
  FIELD(hitTexture);
}

}  // namespace tg
