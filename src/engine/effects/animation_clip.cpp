/*
 * Turns authored keys into tracks, each a property of the object or of a descendant, and samples
 * them. Common settings are read first, then the tracks, and last the final length is given to
 * every track, since looping needs it.
 */
#include "engine/effects/animation_clip.h"

#include "engine/assets/fields.h"

namespace tg {
namespace {

constexpr std::string_view kAxes = "xyz";

std::string_view PropertyName(std::string_view key) { return key.substr(key.rfind('.') + 1); }

// The size test matters: an empty name or "xy" would also be found at 0 and pass for "x".
size_t AxisOf(std::string_view name) {
  return name.size() == 1 ? kAxes.find(name) : std::string_view::npos;
}

// "Arm/Hand.x" becomes the path "Arm/Hand" and the position with mask 1, 0, 0, 0.
AnimationTrack TrackNamed(std::string_view key) {
  AnimationTrack track;
  const std::string_view name = PropertyName(key);
  if (name.size() < key.size()) track.path = key.substr(0, key.size() - name.size() - 1);
  const size_t axis = AxisOf(name);
  track.property = AnimatedProperty::Find(axis < kAxes.size() ? "position" : name);
  if (axis < kAxes.size()) track.mask = Vector4(axis == 0, axis == 1, axis == 2, 0);
  return track;
}

}  // namespace

REGISTER_ASSET(AnimationClip);

Vector4 AnimationTrack::Evaluate(float time) const {
  // Negative time, as during a state's delay, is not wrapped, so the first key holds.
  return keys.Evaluate(loop && length > 0 && time > 0 ? std::fmod(time, length) : time) * mask;
}

void AnimationClip::Describe(Fields& fields) {
  Ease ease = Ease::Smooth;
  FIELD(length);
  FIELD(loop);
  FIELD(ease);
  const float authoredLength = length;
  for (const Node& item : fields.Source().items) {
    AnimationTrack track = TrackNamed(item.key);
    // Not an error here, since an animator's state reads its own keys from the same node.
    if (!track.property) continue;
    Node keys;
    fields.Add(item.key, keys);
    const Ease trackEase = PropertyName(item.key) == "active" ? Ease::Step : ease;
    track.keys = Keyframes::Read(fields, keys, trackEase, authoredLength > 0 ? authoredLength : 1);
    // Without an authored length the clip lasts until its latest key.
    if (authoredLength <= 0) length = std::max(length, track.keys.EndTime());
    tracks.push_back(std::move(track));
  }
  for (AnimationTrack& track : tracks) {
    track.length = length;
    track.loop = loop;
  }
}

}  // namespace tg
