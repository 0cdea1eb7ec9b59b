/*
 * Keeps the settings in static fields and passes on those that act elsewhere: music and effects to
 * AudioManager, battery saving to the quality level. Saving writes every setting under its label
 * as an int. Loading sends those three through their setters, so they take effect at once, while
 * ApplyAllSettings sends out the current values again.
 */
#include "game/core/game_settings.h"

#include "engine/base/log.h"
#include "engine/render/render_settings.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/potato_tester.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {
namespace {

constexpr float LOW_SWIPE_SENSATIVITY = 2;
constexpr float MED_SWIPE_SENSATIVITY = 3;
constexpr float HIG_SWIPE_SENSATIVITY = 4;

}  // namespace

float GameSettings::GetSwipeSensativityMultiplier() {
  switch (swipeSensativity) {
    case SwipeSensativity::Low:
      return LOW_SWIPE_SENSATIVITY;
    case SwipeSensativity::Medium:
      return MED_SWIPE_SENSATIVITY;
    case SwipeSensativity::High:
      return HIG_SWIPE_SENSATIVITY;
  }
  // Reached when the level is none of the three, as a loaded number is cast to the enum as it
  // stands; the medium multiplier then serves.
  LogError("ALL SWIPE SETTINGS NOT SET UP!");
  return MED_SWIPE_SENSATIVITY;
}

void GameSettings::SetMusicStatus(bool on) {
  musicOn = on;
  AudioManager::SetMusicOnOff(on);
}

void GameSettings::SetSFXStatus(bool on) {
  sfxOn = on;
  AudioManager::SetSoundEffectsOnoff(on);
}

void GameSettings::SetBatterySaverStatus(bool on) {
  batterySaverOn = on;
  // The condition is the whole of the || expression: either the saver or a weak device gives level
  // 0. Turning the saver off on such a device therefore still leaves 0.
  QualitySettings::SetQualityLevel(on || PotatoTester::IsCurrentDeviceAPotato() ? 0 : 1);
}

void GameSettings::ApplyAllSettings() {
  SetMusicStatus(musicOn);
  SetSFXStatus(sfxOn);
  SetBatterySaverStatus(batterySaverOn);
}

SaveChunk GameSettings::GetSavableChunk() {
  SaveChunk chunk;
  chunk.UpdateData("swipeSensativity", static_cast<int>(swipeSensativity));
  chunk.UpdateData("musicOn", int{musicOn});
  chunk.UpdateData("sfxOn", int{sfxOn});
  chunk.UpdateData("vibrateOn", int{vibrateOn});
  chunk.UpdateData("batterySaverOn", int{batterySaverOn});
  return chunk;
}

void GameSettings::LoadFromSaveChunk(const SaveChunk& chunk) {
  // The music and effects setters below go through AudioManager, so it is made first.
  AudioManager::InstanceCheck();
  if (int level; chunk.GetData("swipeSensativity", level)) {
    swipeSensativity = static_cast<SwipeSensativity>(level);
  }
  if (bool on; chunk.GetData("musicOn", on)) SetMusicStatus(on);
  if (bool on; chunk.GetData("sfxOn", on)) SetSFXStatus(on);
  chunk.GetData("vibrateOn", vibrateOn);
  if (bool on; chunk.GetData("batterySaverOn", on)) SetBatterySaverStatus(on);
}

}  // namespace tg
