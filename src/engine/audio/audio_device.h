// The sound card, and the voices that play on it. Nothing else speaks to OpenAL.
#pragma once

#include <cstdint>
#include <deque>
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

  struct Place {
    const AudioClip* clip = nullptr;
    double seconds = 0;
  };
  // Of a stream: what is heard now, and how far into it.
  Place Heard() const;
  // Of a stream: the clip that it repeats, after its intro.
  const AudioClip* Tune() const { return loops ? nextClip : nullptr; }

 private:
  // A buffer on the source's queue, from `start` frames into its clip.
  struct Queued {
    const AudioClip* clip;
    size_t start;
    size_t frames;
  };

  void FeedStream();
  void StartStream(const AudioClip& clip);
  void Refill(unsigned buffer);

  unsigned source = 0;
  std::vector<unsigned> streamBuffers;
  std::shared_ptr<const std::string> streamOgg;  // What `stream` reads; it goes first.
  std::unique_ptr<OggReader> stream;
  const AudioClip* streamClip = nullptr;
  size_t streamRead = 0;  // Frames.
  std::deque<Queued> queued;
  const AudioClip* nextClip = nullptr;
  bool loops = false;
  bool hasStarted = false;
};

}  // namespace tg
