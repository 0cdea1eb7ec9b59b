/*
 * Names the stored fields of clips and events for the asset loader, evaluates parameter curves,
 * and supplies a clip's encoded bytes. OnLoaded moves those bytes out of the loading field into
 * shared ownership, on which Ogg then relies.
 */
#include "engine/audio/audio_event.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/fields.h"

namespace tg {
namespace {

float Sample(const std::vector<float>& values, float at) {
  // An empty curve yields 1. Otherwise the points are evenly spaced: for {1, 2, 4} at 0.75 the
  // position is 1.5, halfway from 2 to 4, so 3. At 1 the second index is held to the last point.
  if (values.empty()) return 1;
  const float position = Clamp01(at) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<size_t>(position);
  return Lerp(values[index], values[std::min(index + 1, values.size() - 1)], position - index);
}

}  // namespace

REGISTER_ASSET(AudioClip);
REGISTER_ASSET(AudioEvent);

void AudioClip::Describe(Fields& fields) {
  REQUIRED_FIELD(ogg);
  FIELD(phraseEnds);
}

void AudioClip::OnLoaded(Fields&) {
  // A minute of music takes most of a megabyte, and only one piece plays at a time.
  constexpr size_t kLongestKept = 256 * 1024;
  auto bytes = std::make_shared<const std::string>(std::move(ogg));
  // Above 262144 bytes only the weak pointer is left once this returns, so the next Ogg call reads
  // the bundle.
  if (bytes->size() <= kLongestKept) kept = bytes;
  shared = bytes;
}

std::shared_ptr<const std::string> AudioClip::Ogg() const {
  if (std::shared_ptr<const std::string> bytes = shared.lock()) return bytes;
  std::optional<Node> fields = AssetBundle::ReadAgain(AssetFilter::Of<AudioClip>(), Name());
  const Node* read = fields ? fields->Find("ogg") : nullptr;
  // A failed read gives an empty string rather than null, so callers may dereference the result.
  auto bytes = std::make_shared<const std::string>(read ? read->text : std::string());
  shared = bytes;
  return bytes;
}

std::span<const uint8_t> BytesOf(const std::string& ogg) {
  return {reinterpret_cast<const uint8_t*>(ogg.data()), ogg.size()};
}

void AudioParameter::Describe(Fields& fields) {
  REQUIRED_FIELD(name);
  FIELD(initial);
  FIELD(volume);
  FIELD(pitch);
  FIELD(picksLayer);
  FIELD(endsPhrase);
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
