// The mixer: events by path, their instances, volume groups and the listener. Without a sound
// device everything works alike, unheard.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tg {

class AudioDevice;

// Names one use of an event. An empty, released or failed one ignores every call.
class EventInstance {
 public:
  enum class StopMode { AllowFadeOut, Immediate };

  void Start();
  void Stop(StopMode mode);
  // The sound plays on to its end, or through its fade, and is then forgotten.
  void Release();
  // False if the event has no such parameter.
  bool SetParameter(std::string_view name, float value);
  bool IsPlaying() const;
  // It stays where it is when the object goes, or with null.
  void Follow(const SceneObject* object);

 private:
  friend class Audio;
  int id = 0;
};

class VolumeGroup {
 public:
  bool IsValid() const { return volume != nullptr; }
  void SetVolume(float newVolume);
  float GetVolume() const { return volume ? *volume : 0; }

 private:
  friend class Audio;
  float* volume = nullptr;
};

// Sounds are heard from this object.
class AudioListener : public Component {
 public:
  void OnEnabled() override;
};

class Audio {
 public:
  // The host's: null plays nothing. Whatever was playing ends.
  static void SetDevice(std::unique_ptr<AudioDevice> device);
  // The frame loop's.
  static void Update(float realSeconds);

  // An unknown path logs an error.
  static EventInstance CreateInstance(std::string_view path);
  // Reads an event and its clips now, so that its first start does not wait for them.
  static void Load(std::string_view path);
  static void PlayOneShot(std::string_view path, const Vector3& position);
  static VolumeGroup GetGroup(const std::string& path);
  static void SetSuspended(bool suspended);

  // How often the event has been started in this process.
  static int StartCount(std::string_view path);
};

}  // namespace tg
