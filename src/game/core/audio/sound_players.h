// Small components that play effects and music from scenes, buttons and animations.
#pragma once

#include "game/core/audio/sound_effect.h"

namespace tg {

class Camera;

class SoundEffectPlayer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;

  void PlaySound();
  void PlaySoundOnSelf();
  // Plays the effect of the player on that object, if it has one, without a position.
  static void PlaySoundOnObject(SceneObject* targetObject);

 private:
  const SoundEffect* soundEffect = nullptr;
  bool playOnEnable = false;
};

class MusicPlayer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

  void PlayMusic();

 private:
  bool playOnStart = true;
  const MusicReference* music = nullptr;
};

class MusicSwitchOnUI : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlayMusicOnClick();

 private:
  const MusicReference* musicToPlay = nullptr;
};

// A loop on the main menu's mountain that swells as its side turns to the camera.
class AmbientSoundObject : public Component {
 public:
  static constexpr const char* paramName = "AmbienceFocus";

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnPhysicsStep() override;

  void Play();
  void Stop();

 private:
  const SoundEffect* soundToPlay = nullptr;
  Ref<Camera> mainMenuCam;
  bool isPlaying = false;
  bool hasBeenDisabled = false;
};

}  // namespace tg
