/*
 * Runs the steps of an entry in a fixed order: running sound effects stop before the entry sound
 * starts, or it would be cut off with them.
 */
#include "game/run/pickups/entry_point_effects.h"

#include "game/core/audio/audio_manager.h"
#include "game/run/rolling_movement.h"
#include "game/ui/hud/run_displays.h"

namespace tg {

void TakeBodyIn(SceneObject& body, const SoundEffect* sound) {
  HealthDisplay::SetRootActive(false);
  AudioManager::UnMuffleSound();
  AudioManager::StopAllSoundEffects();
  if (sound) AudioManager::PlaySound(sound);
  for (auto* part : body.GetComponentsInChildren<IEntryPointEffectable>()) {
    part->EnteredEntryPointResponse();
  }
}

}  // namespace tg
