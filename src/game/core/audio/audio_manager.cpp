/*
 * Keeps a record of the looping effects and the one piece of music, so that they can be found
 * again, adjusted, stopped and released; one-shots are handed to the engine and forgotten. The
 * static calls act on a single kept instance, whose object carries the listener and trails the
 * main camera. Music, effects and interface have a volume group each. Muffling fades the first
 * two, and the on/off switches share muffledLevel with that fade.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/core/audio/sound_effect.h"

namespace tg {
namespace {

using StopMode = EventInstance::StopMode;

constexpr float kListenerDistance = 10;  // Metres in front of the camera.

// Detached first, so that a sound still fading out no longer follows an object that may be about
// to go.
void End(AudioManager::SoundInstance& sound, StopMode mode) {
  sound.eventInstance.Follow(nullptr);
  sound.eventInstance.Stop(mode);
  sound.eventInstance.Release();
}

// The predicate holds the effect by reference, so it must be used while the effect is alive.
auto LoopOn(const SoundEffect& effect, const SceneObject* object) {
  return [&effect, object](const AudioManager::SoundInstance& sound) {
    return sound.name == effect.GetEventName() && sound.attachedObject == object;
  };
}

}  // namespace

REGISTER_COMPONENT(AudioManager);

// PlaySound and PlayMusic need an instance and ask for it here. StopFirst and StopAllSoundEffects
// merely look whether there is one, since without it nothing is playing.
bool AudioManager::InstanceCheck() { return EnsureKeptInstance(defaultSceneObjectName) != nullptr; }

void AudioManager::OnCreated() {
  if (!ClaimInstance()) return Remove();
  Object()->GetOrAddComponent<AudioListener>();
  musicVca = Audio::GetGroup(MUSIC_VCA_PATH);
  soundEffectsVca = Audio::GetGroup(SFX_VCA_PATH);
  uiVca = Audio::GetGroup(UI_VCA_PATH);
}

void AudioManager::OnStart() {
  Scenes::OnActiveSceneChanged.Add(this, &AudioManager::OnSceneChanged);
}

void AudioManager::OnLateFrame() {
  const Camera* mainCamera = Camera::Main();
  if (!mainCamera) return;
  const SceneObject& eye = *mainCamera->Object();
  // The listener sits ahead of the eye: a camera at z = -10 that looks along +z puts it at z = 0.
  Object()->SetPosition(eye.Position() + eye.Forward() * kListenerDistance);
  Object()->SetRotation(eye.Rotation());
}

void AudioManager::OnRemoved() {
  // A duplicate that failed to claim the place is removed too, and must not silence the loops of
  // the real instance.
  if (instance == this) StopAllSoundEffects();
}

void AudioManager::OnAppFocus(bool focused) { Audio::SetSuspended(!focused); }

// Loops may follow objects of the scene being left, so they end here. The music is not touched and
// plays on.
void AudioManager::OnSceneChanged() {
  UnMuffleSound();
  StopAllSoundEffects();
}

void AudioManager::PlaySound(const SoundEffect* soundEffect, const SceneObject* soundPosition) {
  if (!InstanceCheck()) return;
  // A loop without a position is recorded under the manager's own object. The StopSound that takes
  // only the effect finds it; a null target does not match.
  if (!soundPosition) soundPosition = instance->Object();
  if (!soundEffect) return LogWarning("{} is missing a sound element", soundPosition->Name());
  // A one-shot stays where the object was at the start and is not recorded, so StopSound cannot
  // reach it.
  if (soundEffect->GetSoundPlayType() == SoundPlayType::OneShot) {
    return Audio::PlayOneShot(soundEffect->GetEventName(), soundPosition->Position());
  }
  EventInstance loop = Audio::CreateInstance(soundEffect->GetEventName());
  loop.Start();
  loop.Follow(soundPosition);
  instance->soundsPlaying.push_back({soundEffect->GetEventName(), loop, true, soundPosition});
}

// Ends one match per call: an effect started twice on the same object needs two stops. The cut is
// immediate, unlike the fade in StopAllSoundEffects.
void AudioManager::StopFirst(const std::function<bool(const SoundInstance&)>& matches) {
  if (!instance) return;
  const auto found = std::ranges::find_if(instance->soundsPlaying, matches);
  if (found == instance->soundsPlaying.end()) return;
  End(*found, StopMode::Immediate);
  instance->soundsPlaying.erase(found);
}

void AudioManager::StopSound(const SoundEffect* soundEffect, const SceneObject* targetObject) {
  if (soundEffect) StopFirst(LoopOn(*soundEffect, targetObject));
}

void AudioManager::StopSound(const SoundEffect* soundEffect) {
  if (!soundEffect) return;
  StopFirst([&](const SoundInstance& sound) { return sound.name == soundEffect->GetEventName(); });
}

void AudioManager::StopAllSoundEffects() {
  if (!instance) return;
  for (SoundInstance& sound : instance->soundsPlaying) End(sound, StopMode::AllowFadeOut);
  instance->soundsPlaying.clear();
}

// The effect must not be null here, whereas StopSound accepts that.
bool AudioManager::IsTracking(const SoundEffect* soundEffect, const SceneObject* targetObject) {
  return instance &&
         std::ranges::any_of(instance->soundsPlaying, LoopOn(*soundEffect, targetObject));
}

void AudioManager::Set_SoundParameterValue(const std::string& eventName,
                                           const std::string& parameterName, float parameterValue) {
  if (!InstanceCheck()) return;
  // Only the first loop with this event name gets the value, whichever object it is on.
  const auto found = std::ranges::find(instance->soundsPlaying, eventName, &SoundInstance::name);
  if (found == instance->soundsPlaying.end()) return;
  if (!found->eventInstance.SetParameter(parameterName, parameterValue)) {
    LogError("{} parameter not found on {} event instance", parameterName, eventName);
  }
}

void AudioManager::PlayMusic(const MusicReference* music) {
  if (!InstanceCheck() || !music) return;
  std::optional<SoundInstance>& playing = instance->musicPlaying;
  // Asking for the music that is already playing lets it run on instead of starting it over.
  if (playing && playing->name == music->Name()) return;
  StopMusic();
  playing = SoundInstance{music->Name(), Audio::CreateInstance(music->GetEventName())};
  playing->eventInstance.Start();
}

void AudioManager::StopMusic() {
  if (!InstanceCheck() || !instance->musicPlaying) return;
  End(*instance->musicPlaying, StopMode::AllowFadeOut);
  instance->musicPlaying.reset();
}

// The value goes to whatever music is playing; musicName serves only the error message.
void AudioManager::Set_MusicParameterValue(const std::string& musicName,
                                           const std::string& parameterName, float parameterValue) {
  if (!InstanceCheck() || !instance->musicPlaying) return;
  if (!instance->musicPlaying->eventInstance.SetParameter(parameterName, parameterValue)) {
    LogError("{} parameter not found on {} music instance", parameterName, musicName);
  }
}

void AudioManager::MuffleSound() {
  if (instance) instance->SetMuffled(true);
}

void AudioManager::UnMuffleSound() {
  if (instance) instance->SetMuffled(false);
}

void AudioManager::SetMuffled(bool muffled) {
  // Without a change no fade starts, so the unmuffling at every scene change is silent when
  // nothing was muffled.
  if (std::exchange(isMuffled, muffled) == muffled) return;
  // Two fades at once would both write the group volumes in each frame.
  fading.Stop();
  fading = StartRoutine(muffled ? Fade(audioMasterLevel, audioMuffleLevel)
                                : Fade(audioMuffleLevel, audioMasterLevel));
}

// The switches are read in every frame: one thrown during the fade must hold.
Routine AudioManager::Fade(float from, float to) {
  for (float progress = 0; progress < 1;) {
    // Advancing before the volume is set makes the last pass reach the end level. With
    // timeToMuffle at 0.5 and frames of 0.25 s, progress is 0.5, then 1, and the loop ends.
    progress += Time::RealDelta() / timeToMuffle;
    muffledLevel = Lerp(from, to, progress);
    if (isMusicOn) musicVca.SetVolume(muffledLevel);
    if (isSoundEffectsOn) soundEffectsVca.SetVolume(muffledLevel);
    co_await NextFrame();
  }
}

// A group switched on under a muffle joins it where it stands, so that its end does not dip.
void AudioManager::SetMusicOnOff(bool musicOn) {
  if (!instance) return;
  instance->musicVca.SetVolume(musicOn ? instance->muffledLevel : 0);
  instance->isMusicOn = musicOn;
}

// One switch drives two groups, the effects and the interface.
void AudioManager::SetSoundEffectsOnoff(bool soundsOn) {
  if (!instance) return;
  instance->soundEffectsVca.SetVolume(soundsOn ? instance->muffledLevel : 0);
  // The interface is never muffled.
  instance->uiVca.SetVolume(soundsOn ? audioMasterLevel : 0);
  instance->isSoundEffectsOn = soundsOn;
}

// The chance is a fraction, not a percentage: 0.25 comes true about one time in four.
bool AudioManager::CanPlayRandomSound(float chance) { return Random().Value() < chance; }

// Takes the event by value, so that the routine has its own handle to use across the frames it
// waits.
Routine AudioManager::AudioRelease(EventInstance tempEvent) {
  co_await Until([&] { return !tempEvent.IsPlaying(); });
  tempEvent.Release();
}

}  // namespace tg
