/*
 * Turns a vibration type into the engine's kind by the enumerator's name, so both enums must spell
 * it alike; one without a match is logged and played as Plain.
 */
#include "game/core/haptics_handler.h"

#include "engine/audio/haptics.h"
#include "engine/base/log.h"
#include "engine/base/names.h"
#include "game/core/game_settings.h"

namespace tg {

void HapticsHandler::Vibrate(VibrateType vibrateType) {
  if (!GameSettings::GetVibrateStatus()) return;
  const std::optional<Haptics::Kind> kind = ParseEnum<Haptics::Kind>(EnumName(vibrateType));
  if (!kind) LogError("Vibrate Type {} Not Supported", EnumName(vibrateType));
  Haptics::Play(kind.value_or(Haptics::Kind::Plain));
}

void HapticsHandler::InitiliazeHaptics() { Haptics::Initialise(); }

}  // namespace tg
