/*
 * Components that hand their asset to AudioManager when they are enabled, started or called by an
 * operation. The ambient loop does more: isPlaying records that the loop is wanted, not that it is
 * heard, so Play and Stop act only on a change. Its physics step restarts a wanted loop that is no
 * longer tracked and feeds the camera's direction to it.
 */
#include "game/core/audio/sound_players.h"

#include "engine/render/camera.h"
#include "game/core/timescale_manager.h"
#include "game/ui/main_menu/mountain.h"

namespace tg {

REGISTER_COMPONENT(SoundEffectPlayer);
REGISTER_COMPONENT(MusicPlayer);
REGISTER_COMPONENT(MusicSwitchOnUI);
REGISTER_COMPONENT(AmbientSoundObject);

void SoundEffectPlayer::Describe(Fields& fields) {
  FIELD(soundEffect);
  FIELD(playOnEnable);
  OPERATION(PlaySound);
  OPERATION(PlaySoundOnSelf);
}

void SoundEffectPlayer::OnEnabled() {
  if (playOnEnable) PlaySound();
}

void SoundEffectPlayer::PlaySound() { AudioManager::PlaySound(soundEffect); }

void SoundEffectPlayer::PlaySoundOnSelf() { AudioManager::PlaySound(soundEffect, Object()); }

void SoundEffectPlayer::PlaySoundOnObject(SceneObject* targetObject) {
  if (auto* player = ComponentOf<SoundEffectPlayer>(targetObject)) player->PlaySound();
}

void MusicPlayer::Describe(Fields& fields) {
  FIELD(playOnStart);
  REQUIRED_FIELD(music);
  OPERATION(PlayMusic);
}

void MusicPlayer::OnStart() {
  if (playOnStart) PlayMusic();
}

void MusicPlayer::PlayMusic() { AudioManager::PlayMusic(music); }

void MusicSwitchOnUI::Describe(Fields& fields) {
  FIELD(musicToPlay);
  OPERATION(PlayMusicOnClick);
}

void MusicSwitchOnUI::PlayMusicOnClick() {
  if (!musicToPlay) return LogError("No music to play on button submit!");
  AudioManager::PlayMusic(musicToPlay);
}

void AmbientSoundObject::Describe(Fields& fields) {
  REQUIRED_FIELD(soundToPlay);
  OPERATION(Play);
  OPERATION(Stop);
}

void AmbientSoundObject::OnStart() {
  mainMenuCam = MountainCamera::GetCamera();
  Play();
}

void AmbientSoundObject::OnEnabled() {
  // OnStart makes the first call to Play, once it has fetched the camera; this covers only an
  // enabling that follows a disabling.
  if (hasBeenDisabled) Play();
}

void AmbientSoundObject::OnDisabled() {
  hasBeenDisabled = true;
  // Stop also clears isPlaying, without which the Play in OnEnabled would do nothing.
  Stop();
}

void AmbientSoundObject::OnPhysicsStep() {
  // A pause stops every loop, and nobody else would start this one again.
  if (isPlaying && !TimescaleManager::IsPaused() &&
      !AudioManager::IsTracking(soundToPlay, Object())) {
    // Goes straight to the manager, as Play does nothing while isPlaying is true.
    AudioManager::PlaySound(soundToPlay, Object());
  }
  if (!mainMenuCam) return;
  // Facing the same way as the camera gives 1, 60 degrees apart gives 0.5, and a right angle or
  // more gives 0.
  const float focus = Clamp01(glm::dot(Object()->Forward(), mainMenuCam->Object()->Forward()));
  AudioManager::Set_SoundParameterValue(soundToPlay->GetEventName(), paramName, focus);
}

void AmbientSoundObject::Play() {
  if (!std::exchange(isPlaying, true)) AudioManager::PlaySound(soundToPlay, Object());
}

void AmbientSoundObject::Stop() {
  if (std::exchange(isPlaying, false)) AudioManager::StopSound(soundToPlay, Object());
}

}  // namespace tg
