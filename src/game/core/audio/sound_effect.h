// The assets by which the game names a sound effect and a piece of music.
#pragma once

#include "game/core/audio/audio_manager.h"

namespace tg {

class SoundEffect : public Asset {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetEventName() const { return eventName; }
  AudioManager::SoundPlayType GetSoundPlayType() const { return soundPlayType; }
  // The parameter that the caller drives on this effect's loop; may be empty.
  const std::string& GetParameterName() const { return parameterName; }
  // An asset is never itself playing; its instances are.
  bool IsPlaying() const { return false; }

 private:
  std::string eventName;
  AudioManager::SoundPlayType soundPlayType = AudioManager::SoundPlayType::OneShot;
  std::string parameterName;
};

class MusicReference : public Asset {
 public:
  void Describe(Fields& fields) override;

  const std::string& GetEventName() const { return eventName; }

 private:
  std::string eventName;
};

}  // namespace tg
