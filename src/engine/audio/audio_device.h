// The sound card, and the voices that play on it. Nothing else speaks to OpenAL.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_event.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace tg {

class OggReader;

class AudioDevice {
 public:
  static constexpr int kLoopbackRate = 32000;

  // Null if there is no sound card.
  static std::unique_ptr<AudioDevice> Open();
  // A device that plays to nobody and mixes only when `Mix` asks.
  static std::unique_ptr<AudioDevice> OpenLoopback();

  AudioDevice(ALCdevice_struct* device, const int* attributes);
  ~AudioDevice();

  // Left and right in turn.
  std::vector<float> Mix(int frames);
  void SetSuspended(bool suspended);
  // Decodes the clip at its first use.
  unsigned BufferOf(const AudioClip& clip);

 private:
  ALCdevice_struct* device;
  ALCcontext_struct* context;
  bool isLoopback = false;
  std::map<const AudioClip*, unsigned> buffers;
};

// Plays one layer of an event, from the first `Update` until it ends or is destroyed.
class AudioVoice {
 public:
  AudioVoice(AudioDevice& device, const AudioEvent& event, const AudioLayer& layer);
  ~AudioVoice();
  AudioVoice(const AudioVoice&) = delete;
  AudioVoice& operator=(const AudioVoice&) = delete;

  // `pan` runs from -1 (left) to 1. False once the sound has ended.
  bool Update(float gain, float pitch, float pan);

 private:
  void FeedStream();
  void StartStream(const AudioClip& clip);
  void Refill(unsigned buffer);

  unsigned source = 0;
  std::vector<unsigned> streamBuffers;
  std::shared_ptr<const std::string> streamOgg;  // What `stream` reads; it goes first.
  std::unique_ptr<OggReader> stream;
  const AudioClip* nextClip = nullptr;
  bool loops = false;
  bool hasStarted = false;
};

}  // namespace tg
