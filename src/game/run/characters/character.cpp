/*
 * Binds the sounds, effects and camera multipliers of characters to their assets.
 * CharacterDefinition is abstract and is not registered here; the multi-body definitions call its
 * Describe before they add their own fields, so a field added to it reaches them too.
 */
#include "game/run/characters/character.h"

#include "engine/assets/fields.h"
#include "game/core/audio/sound_effect.h"
#include "game/run/feedback/character_effects_definition.h"

namespace tg {

REGISTER_ASSET(CharacterAudioDefinition);

void CharacterAudioDefinition::Describe(Fields& fields) {
  REQUIRED_FIELD(roll);
  REQUIRED_FIELD(wallRide);
  REQUIRED_FIELD(land);
  REQUIRED_FIELD(damaged);
  REQUIRED_FIELD(charge);
  REQUIRED_FIELD(death);
  REQUIRED_FIELD(inAir);
  REQUIRED_FIELD(trickMultiplier);
  REQUIRED_FIELD(lowHealthAlert);
  REQUIRED_FIELD(voiceExcited);
  REQUIRED_FIELD(jumpHigh);
  REQUIRED_FIELD(jumpMed);
  REQUIRED_FIELD(jumpLow);
  REQUIRED_FIELD(fruitPicked);
  REQUIRED_FIELD(trickComplete);
}

void CharacterDefinition::Describe(Fields& fields) {
  REQUIRED_FIELD(effectsDefinition);
  REQUIRED_FIELD(audioDefinition);
  FIELD(screenShakeIntensityMultiplier);
  FIELD(screenJiggleIntensityMultiplier);
}

}  // namespace tg
