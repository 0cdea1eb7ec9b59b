#include "engine/audio/audio_event.h"

#include "engine/assets/fields.h"

namespace tg {
namespace {

float Sample(const std::vector<float>& values, float at) {
  if (values.empty()) return 1;
  const float position = Clamp01(at) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(position);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - index);
}

}  // namespace

REGISTER_ASSET(AudioClip);
REGISTER_ASSET(AudioEvent);

void AudioClip::Describe(Fields& fields) { REQUIRED_FIELD(ogg); }

std::span<const uint8_t> AudioClip::Ogg() const {
  return {reinterpret_cast<const uint8_t*>(ogg.data()), ogg.size()};
}

void AudioParameter::Describe(Fields& fields) {
  REQUIRED_FIELD(name);
  FIELD(initial);
  FIELD(volume);
  FIELD(pitch);
  FIELD(picksLayer);
}

float AudioParameter::VolumeAt(float value) const { return Sample(volume, value); }

float AudioParameter::PitchAt(float value) const { return Sample(pitch, value); }

void AudioLayer::Describe(Fields& fields) {
  FIELD(intro);
  REQUIRED_FIELD(clip);
}

void AudioEvent::Describe(Fields& fields) {
  REQUIRED_FIELD(group);
  REQUIRED_FIELD(layers);
  FIELD(parameters);
  FIELD(loops);
  FIELD(streamed);
  FIELD(fadeIn);
  FIELD(fadeOut);
  FIELD(range);
  FIELD(vary);
  FIELD(climb);
  FIELD(climbWindow);
}

}  // namespace tg
