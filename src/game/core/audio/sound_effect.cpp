/*
 * Registers the two audio assets and binds their fields; only the event name is required.
 */
#include "game/core/audio/sound_effect.h"

namespace tg {

REGISTER_ASSET(SoundEffect);
REGISTER_ASSET(MusicReference);

void SoundEffect::Describe(Fields& fields) {
  REQUIRED_FIELD(eventName);
  FIELD(soundPlayType);
  FIELD(parameterName);
}

void MusicReference::Describe(Fields& fields) { REQUIRED_FIELD(eventName); }

}  // namespace tg
