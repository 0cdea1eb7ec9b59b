/*
 * Plays the layers of events through OpenAL, on a sound card or on a loopback device that renders
 * on request. A voice owns one source. It either shares the device's buffer holding a whole
 * decoded clip or, for a streamed event, cycles small buffers of its own: FeedStream takes back
 * those played out, and Refill decodes the next frames into them and queues them again. Update
 * starts the sound and also feeds the stream, so it has to be called regularly. Sources and
 * buffers belong to the device's context, so voices must be destroyed before the device.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cmath>

#include "engine/audio/ogg.h"

namespace tg {
namespace {

// Clips are baked with room to spare, so that many can sound together.
constexpr float kMasterGain = 1.5f;
// Together about three seconds, which carries the music through the loading of a level.
constexpr int kStreamBufferCount = 12;
// At 32000 Hz a buffer lasts 0.256 seconds and twelve last 3.07; a higher rate shortens the
// reserve.
constexpr size_t kStreamBufferFrames = 8192;

// The frames filled: none at the end of the clip.
size_t Fill(ALuint buffer, OggReader& reader, size_t frames) {
  const std::vector<int16_t> samples = reader.Read(frames);
  // This also keeps a reader that failed to open, whose channel count may be 0, from reaching the
  // division below.
  if (samples.empty()) return 0;
  alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
               samples.data(), static_cast<ALsizei>(std::span(samples).size_bytes()),
               reader.SampleRate());
  return samples.size() / static_cast<size_t>(reader.Channels());
}

ALint SourceValue(ALuint source, ALenum name) {
  ALint value = 0;
  alGetSourcei(source, name, &value);
  return value;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) return nullptr;
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  auto opened = std::make_unique<AudioDevice>(device, kAttributes);
  // Without a context the half-made device is dropped here, and its destructor closes the handle.
  return opened->context ? std::move(opened) : nullptr;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                    ALC_STEREO_SOFT,
                                    ALC_FORMAT_TYPE_SOFT,
                                    ALC_FLOAT_SOFT,
                                    ALC_FREQUENCY,
                                    kLoopbackRate,
                                    0};
  auto opened = std::make_unique<AudioDevice>(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
  opened->isLoopback = true;
  return opened;
}

AudioDevice::AudioDevice(ALCdevice* device, const int* attributes)
    : device(device), context(alcCreateContext(device, attributes)) {
  if (!context) return;
  alcMakeContextCurrent(context);
  // OpenAL applies no distance falloff of its own, so the gain passed to a voice's Update is all
  // that sets its loudness.
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, kMasterGain);
}

AudioDevice::~AudioDevice() {
  // Buffers are deleted while their context is still current; the context must go before the
  // device can be closed.
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  if (context) alcDestroyContext(context);
  alcCloseDevice(device);
}

std::vector<float> AudioDevice::Mix(int frames) {
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  if (isLoopback) alcRenderSamplesSOFT(device, samples.data(), frames);
  return samples;
}

void AudioDevice::SetSuspended(bool suspended) {
  if (isLoopback) return;
  suspended ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
  const auto [entry, isNew] = buffers.try_emplace(&clip);
  if (isNew) {
    // Held until decoding is done, because the reader only views these bytes; alBufferData then
    // keeps its own copy of the samples.
    const std::shared_ptr<const std::string> ogg = clip.Ogg();
    OggReader reader(BytesOf(*ogg));
    alGenBuffers(1, &entry->second);
    Fill(entry->second, reader, reader.FrameCount());
  }
  return entry->second;
}

AudioVoice::AudioVoice(AudioDevice& device, const AudioEvent& event, const AudioLayer& layer)
    : nextClip(layer.clip), loops(event.loops) {
  alGenSources(1, &source);
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  if (!event.streamed) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(device.BufferOf(*layer.clip)));
    // Streams loop in Refill instead: a looping source never reports its queued buffers as
    // processed, so none would come back.
    alSourcei(source, AL_LOOPING, loops);
    return;
  }
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (layer.intro) StartStream(*layer.intro);
  streamBuffers.resize(kStreamBufferCount);
  alGenBuffers(kStreamBufferCount, streamBuffers.data());
  for (const ALuint buffer : streamBuffers) Refill(buffer);
}

// The source goes first, since OpenAL refuses to delete a buffer that is still queued on one.
AudioVoice::~AudioVoice() {
  alDeleteSources(1, &source);
  alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
}

bool AudioVoice::Update(float gain, float pitch, float pan) {
  alSourcef(source, AL_GAIN, gain);
  alSourcef(source, AL_PITCH, pitch);
  // Places the sound on a half circle of radius 1 ahead of the listener: a pan of 0.6 gives (0.6,
  // 0, -0.8). Beyond -1 or 1 the root would not be a number.
  alSource3f(source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));
  const bool isStreamed = !streamBuffers.empty();
  const bool isPlaying = SourceValue(source, AL_SOURCE_STATE) == AL_PLAYING;
  // Feeding precedes the count of the queue: a stalled stream gets buffers back and restarts,
  // while one at its end has none queued and returns false.
  if (isStreamed && hasStarted) FeedStream();
  if (isPlaying) return true;
  // A stream that ran dry during a stall is started again.
  const bool hasMore = isStreamed ? SourceValue(source, AL_BUFFERS_QUEUED) > 0 : !hasStarted;
  if (hasMore) alSourcePlay(source);
  hasStarted = true;
  return hasMore;
}

AudioVoice::Place AudioVoice::Heard() const {
  // The source counts from the start of its queue, which holds no buffer played to its end.
  auto offset = static_cast<size_t>(std::max(SourceValue(source, AL_SAMPLE_OFFSET), 0));
  // With 8192 frames of the intro in front and the clip's start behind, offset 10000 lies 1808
  // frames into the clip. The rate is the current reader's, so intro and clip must share one.
  for (const Queued& buffer : queued) {
    if (offset < buffer.frames) {
      return {buffer.clip, static_cast<double>(buffer.start + offset) / stream->SampleRate()};
    }
    offset -= buffer.frames;
  }
  return {};
}

void AudioVoice::FeedStream() {
  for (int played = SourceValue(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    // Buffers come back in the order they were queued, so dropping the front entry keeps this list
    // matched to the source's queue.
    if (!queued.empty()) queued.pop_front();
    Refill(buffer);
  }
}

void AudioVoice::StartStream(const AudioClip& clip) {
  std::shared_ptr<const std::string> ogg = clip.Ogg();
  // The old reader is replaced before the bytes it views are let go.
  stream = std::make_unique<OggReader>(BytesOf(*ogg));
  streamOgg = std::move(ogg);
  streamClip = &clip;
  streamRead = 0;
}

void AudioVoice::Refill(unsigned buffer) {
  size_t frames = stream ? Fill(buffer, *stream, kStreamBufferFrames) : 0;
  if (frames == 0) {
    if (!nextClip) return;
    StartStream(*nextClip);
    // A looping voice keeps nextClip and starts it over at each end. Otherwise a clip of 20000
    // frames without an intro fills buffers of 8192, 8192 and 3616, and the rest stay unqueued.
    if (!loops) nextClip = nullptr;
    frames = Fill(buffer, *stream, kStreamBufferFrames);
    if (frames == 0) return;
  }
  queued.push_back({streamClip, streamRead, frames});
  streamRead += frames;
  alSourceQueueBuffers(source, 1, &buffer);
}

}  // namespace tg
