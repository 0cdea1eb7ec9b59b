// All the game's sound goes through here: effects, tracked loops, the music and the muffling.
#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

namespace tg {

class MusicReference;
class SoundEffect;

class AudioManager : public Component, public Singleton<AudioManager> {
 public:
  enum class SoundPlayType { OneShot, Loop };

  struct SoundInstance {
    std::string name;  // An effect's event path, or the music asset's name.
    EventInstance eventInstance;
    bool isAttachedToSceneObject = false;
    Ref<const SceneObject> attachedObject;
  };

  static constexpr const char* defaultSceneObjectName = "AudioManager";
  static constexpr const char* MUSIC_VCA_PATH = "vca:/Music";
  static constexpr const char* SFX_VCA_PATH = "vca:/Sound Effects";
  static constexpr const char* UI_VCA_PATH = "vca:/UI";
  static constexpr float audioMuffleLevel = 0.4f;
  static constexpr float audioMasterLevel = 1;
  static constexpr float timeToMuffle = 0.3f;  // Real seconds.

  // Makes the manager if there is none.
  static bool InstanceCheck();

  // Without a position the sound is centred. Each call of a loop starts another instance.
  static void PlaySound(const SoundEffect* soundEffect, const SceneObject* soundPosition = nullptr);
  // Each stops the first tracked loop that matches.
  static void StopSound(const SoundEffect* soundEffect, const SceneObject* targetObject);
  static void StopSound(const SoundEffect* soundEffect);
  static void StopAllSoundEffects();
  static bool IsTracking(const SoundEffect* soundEffect, const SceneObject* targetObject);
  static void Set_SoundParameterValue(const std::string& eventName,
                                      const std::string& parameterName, float parameterValue);

  static void PlayMusic(const MusicReference* music);
  static void StopMusic();
  static void Set_MusicParameterValue(const std::string& musicName,
                                      const std::string& parameterName, float parameterValue);

  static void MuffleSound();
  static void UnMuffleSound();
  static void SetMusicOnOff(bool musicOn);
  static void SetSoundEffectsOnoff(bool soundsOn);

  static bool CanPlayRandomSound(float chance);
  static Routine AudioRelease(EventInstance tempEvent);

  const std::vector<SoundInstance>& GetSoundsPlaying() const { return soundsPlaying; }
  const std::optional<SoundInstance>& GetMusicPlaying() const { return musicPlaying; }
  bool IsMuffled() const { return isMuffled; }

  void OnCreated() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnRemoved() override;
  void OnAppFocus(bool focused) override;

 private:
  static void StopFirst(const std::function<bool(const SoundInstance&)>& matches);
  void SetMuffled(bool muffled);
  Routine Fade(float from, float to);
  void OnSceneChanged();

  std::vector<SoundInstance> soundsPlaying;
  std::optional<SoundInstance> musicPlaying;
  VolumeGroup musicVca, soundEffectsVca, uiVca;
  RoutineHandle fading;
  // What the muffle gives the switched-on music and effect groups, through its fade too.
  float muffledLevel = audioMasterLevel;
  bool isMuffled = false;
  bool isMusicOn = true;
  bool isSoundEffectsOn = true;
};

}  // namespace tg
