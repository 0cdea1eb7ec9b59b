/*
 * Plays audio events by path, with fades, layers, eased parameters and a place around the
 * listener. All state sits in one shared mixer; an EventInstance holds an id that is looked up
 * there at each call, so a handle whose instance is gone does nothing. The handle's calls mostly
 * set flags and targets, and Audio::Update carries them out: a playing instance goes through Fade
 * and then Sound, and a stopped one through Silence until its voice is let go. Update erases an
 * instance once it is released, stopped and without a voice.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_device.h"
#include "engine/base/lasting.h"
#include "engine/base/random.h"

namespace tg {
namespace {

constexpr float kParameterEasing = 12;  // Per second.
// Metres to the side at which a sound is well to that side. It also keeps a sound that passes
// through the listener from jumping between the ears.
constexpr float kPanDistance = 10;
// Repeats closer than this would only add up to one loud sound.
constexpr double kShortestRepeat = 0.035;
constexpr int kHighestClimb = 12;  // Semitones.
constexpr float kLingerSeconds = 0.05f;
// Checked for one-shots only; CreateInstance itself has no limit.
constexpr size_t kMostInstances = 64;

// SetParameter changes `target`, and Sound eases `value`, the one that is heard, towards it.
struct Parameter {
  float target;
  float value;
};

struct Instance {
  const AudioEvent* event = nullptr;
  // In the order of the event's own parameters; the two lists are read by the same index.
  std::vector<Parameter> parameters;
  std::unique_ptr<AudioVoice> voice;
  Ref<const SceneObject> followed;
  Vector3 offset{0};  // In the listener's space.
  // -1 until Sound begins a layer, which is also how Start and Fade ask for a new voice.
  int layer = -1;
  float fade = 1;
  float pitch = 1;
  float silentFor = 0;
  bool isPlaying = false;
  bool isFadingOut = false;
  bool isReleased = false;
};

struct History {
  int starts = 0;
  int quickRepeats = 0;
  // Minus infinity makes the first start count as neither a quick repeat nor one too close to the
  // last.
  double lastStart = -kInfinity;
};

struct Mixer {
  std::unique_ptr<AudioDevice> device;
  std::map<int, Instance> instances;
  // VolumeGroup keeps a pointer to a value in here, so the container must not move its values when
  // it grows.
  std::map<std::string, float> groupVolumes;
  std::map<const AudioEvent*, History> histories;
  Ref<const SceneObject> listener;
  RandomStream chance;
  int lastId = 0;
  bool isSuspended = false;
};

Lasting<Mixer> mixer;

Instance* FindInstance(int id) {
  const auto found = mixer->instances.find(id);
  return found == mixer->instances.end() ? nullptr : &found->second;
}

float& VolumeOf(const std::string& group) {
  return mixer->groupVolumes.try_emplace(group, 1.f).first->second;
}

Vector3 HeardAt(const Vector3& position) {
  // Without a listener the world position serves as it is, as if the listener stood unturned at
  // the origin.
  return mixer->listener ? mixer->listener->InverseTransformPoint(position) : position;
}

// Counts the start as well as choosing its pitch, so it must run once per start. With a climb of
// 2, the third start in quick succession is 4 semitones up, a factor of about 1.26 before the
// random part. A start outside the window drops the climb back to 0.
float NextPitch(const AudioEvent& event) {
  History& history = mixer->histories[&event];
  const bool isQuick = Time::PreciseRealNow() - history.lastStart < event.climbWindow;
  history = {history.starts + 1, isQuick ? history.quickRepeats + 1 : 0, Time::PreciseRealNow()};
  const float climbed = std::min<float>(event.climb * history.quickRepeats, kHighestClimb);
  return std::exp2((climbed + mixer->chance.Range(-event.vary, event.vary)) / 12);
}

int WantedLayer(const Instance& instance) {
  const AudioEvent& event = *instance.event;
  for (size_t i = 0; i < event.parameters.size(); ++i) {
    if (!event.parameters[i].picksLayer) continue;
    // The parameter counts layers from 1: a target of 2 picks layers[1], and values out of range
    // pick the first or last layer. The target is used, not the eased value, so a change does not
    // pass through the layers between.
    const int wanted = static_cast<int>(std::lround(instance.parameters[i].target)) - 1;
    return std::clamp(wanted, 0, static_cast<int>(event.layers.size()) - 1);
  }
  return 0;
}

// Its ending parameter is set: it ends with the phrase of its tune, or goes on in the music that
// takes it over.
bool EndsWithPhrase(const Instance& instance) {
  const std::vector<AudioParameter>& declared = instance.event->parameters;
  for (size_t i = 0; i < declared.size(); ++i) {
    if (declared[i].endsPhrase && instance.parameters[i].target >= 1) return true;
  }
  return false;
}

// Fades out so as to fall silent as the phrase that is heard ends.
void EndWithPhrase(Instance& instance) {
  const AudioVoice::Place heard = instance.voice->Heard();
  // An intro leads into the tune, and ends with it.
  if (!heard.clip || heard.clip->phraseEnds.empty()) return;
  const std::vector<float>& ends = heard.clip->phraseEnds;
  // Needs the phrase ends in ascending order. With ends at 8 and 16, a fade of 2 and the tune at
  // 14.5, the next end is 1.5 away and the fade begins. Past the last end it begins at once.
  const auto next = std::ranges::upper_bound(ends, heard.seconds);
  if (next == ends.end() || *next - heard.seconds <= instance.event->fadeOut) {
    instance.isFadingOut = true;
  }
}

// Music that begins on the tune which ending music is playing goes on with that music's voice, so
// that the tune is not started again in mid-phrase. Any other ending music makes way at once.
bool TakeOverTune(Instance& instance) {
  const AudioEvent& event = *instance.event;
  bool isTaken = false;
  for (auto& [id, other] : mixer->instances) {
    if (&other == &instance || !other.voice || !other.isPlaying || !other.event->streamed ||
        other.event->group != event.group || !EndsWithPhrase(other)) {
      continue;
    }
    other.isFadingOut = true;
    if (isTaken || other.voice->Tune() != event.layers[instance.layer].clip) continue;
    instance.voice = std::move(other.voice);
    // The fade goes along with the voice, so the volume does not jump or rise from nothing again.
    instance.fade = other.fade;
    // The other instance has no voice now, and Sound would use it if this were still playing.
    other.isPlaying = false;
    isTaken = true;
  }
  return isTaken;
}

void Fade(Instance& instance, float seconds) {
  // A change of layer first fades out the old one. At silence the layer goes back to -1 while the
  // instance keeps playing, so Sound begins the wanted layer and the fade rises again. Only an
  // instance that is itself fading out stops there.
  const bool isLeavingLayer = instance.layer >= 0 && instance.layer != WantedLayer(instance);
  const bool isFalling = instance.isFadingOut || isLeavingLayer;
  const float duration = isFalling ? instance.event->fadeOut : instance.event->fadeIn;
  // A duration of 0 takes the whole step at once, so a sound without fade-in is at full volume in
  // its first update.
  instance.fade =
      MoveTowards(instance.fade, isFalling ? 0 : 1, duration > 0 ? seconds / duration : 1);
  if (!isFalling || instance.fade > 0) return;
  instance.layer = -1;
  instance.isPlaying = !instance.isFadingOut;
}

// False once the sound has ended.
bool Sound(Instance& instance, float seconds) {
  const AudioEvent& event = *instance.event;
  const bool isBeginning = instance.layer < 0;
  if (isBeginning) instance.layer = WantedLayer(instance);
  // With no device nothing can report an end, so looping events count as playing and others end at
  // once.
  if (!mixer->device) return event.loops;
  if (isBeginning && !(event.streamed && TakeOverTune(instance))) {
    instance.voice =
        std::make_unique<AudioVoice>(*mixer->device, event, event.layers[instance.layer]);
  }
  if (instance.followed) instance.offset = HeardAt(instance.followed->Position());
  const float distance = glm::length(instance.offset);
  // Full volume within the event's range, then falling with distance: at twice the range the gain
  // is half.
  float gain =
      instance.fade * VolumeOf(event.group) * event.range / std::max(distance, event.range);
  float pitch = instance.pitch;
  for (size_t i = 0; i < event.parameters.size(); ++i) {
    Parameter& parameter = instance.parameters[i];
    // A beginning sound takes its targets at once instead of gliding in from the initial values.
    parameter.value =
        Lerp(parameter.value, parameter.target, isBeginning ? 1 : kParameterEasing * seconds);
    gain *= event.parameters[i].VolumeAt(parameter.value);
    pitch *= event.parameters[i].PitchAt(parameter.value);
  }
  // A sound 10 to the side gives 10 / 14.1, about 0.71, and one straight ahead gives 0.
  const float pan = instance.offset.x / std::hypot(distance, kPanDistance);
  // While suspended the voice is still updated, at no volume, so its end is still noticed.
  const bool isSounding = instance.voice->Update(mixer->isSuspended ? 0 : gain, pitch, pan);
  if (event.streamed && !instance.isFadingOut && EndsWithPhrase(instance)) EndWithPhrase(instance);
  return isSounding;
}

// The voice lingers for a moment at no volume, so that the device ramps it down without a click.
void Silence(Instance& instance, float seconds) {
  if (!instance.voice) return;
  instance.silentFor += seconds;
  if (instance.silentFor > kLingerSeconds || !instance.voice->Update(0, instance.pitch, 0)) {
    instance.voice.reset();
  }
}

}  // namespace

void EventInstance::Start() {
  Instance* instance = FindInstance(id);
  if (!instance) return;
  instance->isPlaying = true;
  instance->isFadingOut = false;
  instance->layer = -1;
  // Clearing `silentFor` gives the next ending its full linger.
  instance->fade = instance->silentFor = 0;
  instance->pitch = NextPitch(*instance->event);
}

void EventInstance::Stop(StopMode mode) {
  Instance* instance = FindInstance(id);
  if (!instance) return;
  // Its phrase ends it, unless other music takes it over first.
  if (mode == StopMode::AllowFadeOut && instance->voice && instance->event->streamed &&
      EndsWithPhrase(*instance)) {
    return;
  }
  instance->isFadingOut = true;
  // Skips the fade, but the voice still gets its short ramp in Silence.
  if (mode == StopMode::Immediate) instance->isPlaying = false;
}

void EventInstance::Release() {
  // The handle forgets its id here, so a looping sound must be stopped first or nothing can reach
  // it by this handle. The sound itself plays on to its end.
  if (Instance* instance = FindInstance(std::exchange(id, 0))) instance->isReleased = true;
}

bool EventInstance::SetParameter(std::string_view name, float value) {
  Instance* instance = FindInstance(id);
  if (!instance) return false;
  const std::vector<AudioParameter>& declared = instance->event->parameters;
  const auto found = std::ranges::find(declared, name, &AudioParameter::name);
  if (found == declared.end()) return false;
  // A NaN would stay in the eased value for good. Such a value is ignored, yet the result is true,
  // since the parameter exists.
  if (std::isfinite(value)) instance->parameters[found - declared.begin()].target = value;
  return true;
}

bool EventInstance::IsPlaying() const {
  const Instance* instance = FindInstance(id);
  return instance && instance->isPlaying;
}

void EventInstance::Follow(const SceneObject* object) {
  if (Instance* instance = FindInstance(id)) instance->followed = object;
}

void VolumeGroup::SetVolume(float newVolume) {
  if (volume) *volume = Clamp01(newVolume);
}

REGISTER_COMPONENT(AudioListener);

void AudioListener::OnEnabled() { mixer->listener = Object(); }

void Audio::SetDevice(std::unique_ptr<AudioDevice> device) {
  // The voices were made on the old device, so they must go before it does. Group volumes and
  // histories stay.
  mixer->instances.clear();
  mixer->device = std::move(device);
}

void Audio::Update(float realSeconds) {
  for (auto& [id, instance] : mixer->instances) {
    if (instance.isPlaying) Fade(instance, realSeconds);
    if (instance.isPlaying) instance.isPlaying = Sound(instance, realSeconds);
    if (!instance.isPlaying) Silence(instance, realSeconds);
  }
  // Erased after the loop, because TakeOverTune walks the same map while an instance is being
  // updated.
  std::erase_if(mixer->instances, [](const auto& entry) {
    return entry.second.isReleased && !entry.second.isPlaying && !entry.second.voice;
  });
}

EventInstance Audio::CreateInstance(std::string_view path) {
  EventInstance handle;
  const AudioEvent* event = Assets::Find<AudioEvent>(path);
  if (!event) {
    LogError("There is no audio event '{}'", path);
    return handle;
  }
  handle.id = ++mixer->lastId;
  Instance& instance = mixer->instances[handle.id];
  instance.event = event;
  for (const AudioParameter& parameter : event->parameters) {
    instance.parameters.push_back({parameter.initial, parameter.initial});
  }
  return handle;
}

void Audio::Load(std::string_view path) {
  if (!Assets::Find<AudioEvent>(path)) LogError("There is no audio event '{}'", path);
}

// It keeps its place beside the listener, who would otherwise race away from it downhill.
void Audio::PlayOneShot(std::string_view path, const Vector3& position) {
  EventInstance handle = CreateInstance(path);
  Instance* instance = FindInstance(handle.id);
  if (!instance) return;
  // Read before Start, which sets `lastStart` to the present.
  const double sinceLast = Time::PreciseRealNow() - mixer->histories[instance->event].lastStart;
  // The new instance is already counted, so at most 63 others may exist. One that is refused is
  // released unstarted, and the next Update erases it.
  if (sinceLast >= kShortestRepeat && mixer->instances.size() <= kMostInstances) {
    instance->offset = HeardAt(position);
    handle.Start();
  }
  handle.Release();
}

VolumeGroup Audio::GetGroup(const std::string& path) {
  VolumeGroup group;
  group.volume = &VolumeOf(path);
  return group;
}

void Audio::SetSuspended(bool suspended) {
  mixer->isSuspended = suspended;
  if (mixer->device) mixer->device->SetSuspended(suspended);
}

int Audio::StartCount(std::string_view path) {
  return mixer->histories[Assets::Find<AudioEvent>(path)].starts;
}

}  // namespace tg
