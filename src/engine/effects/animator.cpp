/*
 * Plays states on layers and writes the combined result to the animated objects. Each advance
 * enters the first states if needed, follows bools and triggers, moves each layer's playhead,
 * poses every channel and only then runs the events that came due. Channels are shared by all
 * states and remember the object's own value beside the last one written, which lets other code
 * move the object meanwhile. Calls from outside change states or parameters and wake the effect.
 */
#include "engine/effects/animator.h"

#include "engine/base/random.h"

namespace tg {
namespace {

using Mode = AnimatedProperty::Mode;

RandomStream chance;

Vector4 Combine(Mode mode, const Vector4& below, const Vector4& keyed) {
  return mode == Mode::Add ? below + keyed : mode == Mode::Multiply ? below * keyed : keyed;
}

}  // namespace

void Animator::OnDisabled() {
  layers = {};
  triggers.clear();
  hasBegun = false;
  // The bools themselves stay, so a state whose bool is still true is entered anew after enabling.
  for (State& state : states) state.conditionHeld = false;
  for (Channel& channel : channels) {
    // Activating objects in the middle of a deactivation is not safe; the next pose does it.
    if (!channel.object || !channel.written ||
        channel.property == AnimatedProperty::Find("active")) {
      continue;
    }
    // If the object no longer holds what was written, other code has changed it since, and that
    // value stands.
    if (channel.property->get(*channel.object) == *channel.written) {
      channel.property->set(*channel.object, channel.rest);
    }
    // With nothing written, the next pose takes the present value as the rest. The skipped
    // "active" channel keeps both, so its old rest survives.
    channel.written.reset();
  }
}

void Animator::Play(std::string_view stateName, int /*layer*/, float normalizedTime) {
  const int index = FindState(stateName);
  if (index == kNone) return LogWarning("{} has no state '{}'", Object()->Path(), stateName);
  // Has to come before entering the state, or the next advance would replace it with the resting
  // one.
  EnterFirstStates();
  const State& state = states[index];
  Enter(state.layer, index);
  // Replaces the delay or random start: 0.25 of a 2 second state starts at 0.5. Zero leaves them
  // in force.
  if (normalizedTime > 0) layers[state.layer].current.time = normalizedTime * state.length;
  Wake();
}

void Animator::Restart() {
  EnterFirstStates();
  Enter(0, layers[0].current.state);
  Wake();
}

void Animator::SetTrigger(const std::string& name) {
  triggers.insert(name);
  Wake();
}

void Animator::SetBool(const std::string& name, bool value) {
  // Wakes only when the set really changes, so setting the same value every frame costs little.
  if (value ? trueBools.insert(name).second : trueBools.erase(name) > 0) Wake();
}

std::string_view Animator::CurrentState(int layer) const {
  const int state = layers.at(layer).current.state;
  return state == kNone ? std::string_view() : states[state].name;
}

int Animator::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &State::name);
  return found == states.end() ? kNone : static_cast<int>(found - states.begin());
}

// Where a layer goes when nothing else holds it: a state whose bool is true, or its first one.
int Animator::RestingState(int layer) const {
  int resting = kNone;
  for (int i = 0; i < std::ssize(states); ++i) {
    if (states[i].layer != layer) continue;
    if (states[i].conditionHeld) return i;
    // The search goes on after this, because a state held by its bool may come later and takes
    // precedence.
    if (states[i].startsAlone && resting == kNone) resting = i;
  }
  return resting;
}

void Animator::EnterFirstStates() {
  if (std::exchange(hasBegun, true)) return;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    Enter(layer, RestingState(layer));
    // There is nothing to blend from at the beginning.
    layers[layer].blendLeft = 0;
  }
}

void Animator::Enter(int layer, int index) {
  LayerPlayback& playback = layers[layer];
  // The right side is built first, so `previous` gets the old playhead. It stays frozen there
  // during the blend, since only `current` is advanced.
  playback = {.current = {index}, .previous = playback.current};
  if (index == kNone) return;
  const State& state = states[index];
  // A delay is negative time: the first keys hold until it reaches zero. It runs at the state's
  // speed.
  playback.current.time = state.randomStart ? chance.Value() * state.length : -state.delay;
  playback.blendLeft = state.blend;
}

// The order sets the precedence on a layer: states whose bool fell are left first, then newly true
// bools enter, and triggers come last and win. Among several of one kind the last listed state
// stays.
void Animator::FollowParameters() {
  for (State& state : states) {
    if (!state.conditionHeld || GetBool(state.condition)) continue;
    state.conditionHeld = false;
    Enter(state.layer, state.exit.empty() ? RestingState(state.layer) : FindState(state.exit));
  }
  for (int i = 0; i < std::ssize(states); ++i) {
    if (states[i].conditionHeld || !GetBool(states[i].condition)) continue;
    states[i].conditionHeld = true;
    Enter(states[i].layer, i);
  }
  for (int i = 0; i < std::ssize(states); ++i) {
    if (triggers.contains(states[i].trigger)) Enter(states[i].layer, i);
  }
  // Triggers that no state listens to are dropped too.
  triggers.clear();
}

// Answers whether the layer needs further frames, and collects the events it passed.
bool Animator::AdvanceLayer(int layer, float seconds, std::vector<const ActionList*>& due) {
  LayerPlayback& playback = layers[layer];
  if (playback.current.state == kNone) return false;
  const State& state = states[playback.current.state];
  const float before = playback.current.time;
  const float now = playback.current.time += seconds * state.speed;
  // Blends count in plain seconds, not at the state's speed.
  playback.blendLeft = std::max(playback.blendLeft - seconds, 0.f);

  const bool repeats = state.loop && state.length > 0;
  for (const auto& [time, actions] : state.events) {
    // Time isn't wrapped on a loop, so the event is moved to its next lap. With length 2, an event
    // at 0.5 and a step from 2.3 to 2.6, one lap gives 2.5, which is due.
    const float laps = repeats ? std::max(std::ceil((before - time) / state.length), 0.f) : 0;
    const float nextTime = time + laps * state.length;
    // The start is included and the end is not, so an event on the border of two steps fires once.
    if (before <= nextTime && nextTime < now) due.push_back(&actions);
  }
  if (now <= state.length) return true;
  if (state.next.empty()) return repeats || playback.blendLeft > 0;
  const int next = FindState(state.next);
  // A successor that starts alone yields to a state held by its bool. If the ending state is
  // itself held, resting could lead straight back to it, so it goes to the named one.
  Enter(layer, states[next].startsAlone && !state.conditionHeld ? RestingState(layer) : next);
  return true;
}

bool Animator::Advance(float seconds) {
  EnterFirstStates();
  FollowParameters();
  std::vector<const ActionList*> due;
  bool isMoving = false;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    isMoving |= AdvanceLayer(layer, seconds, due);
  }
  // Posing may deactivate this very object, and later channels must then be left alone.
  for (int i = 0; i < std::ssize(channels) && IsActiveAndEnabled(); ++i) Pose(i);
  for (const ActionList* actions : due) actions->Invoke();
  return isMoving;
}

// Folds the state's tracks for this channel onto `below`; a state without such a track lets the
// lower layers through.
Vector4 Animator::Sample(const Playhead& playhead, int channel, Vector4 below) const {
  if (playhead.state == kNone) return below;
  for (const BoundTrack& bound : states[playhead.state].tracks) {
    if (bound.channel != channel) continue;
    below = Combine(bound.track.property->mode, below, bound.track.Evaluate(playhead.time));
  }
  return below;
}

void Animator::Pose(int index) {
  Channel& channel = channels[index];
  if (!channel.object) return;
  const AnimatedProperty& property = *channel.property;
  const Vector4 present = property.get(*channel.object);
  // A value that isn't the one last written was set by other code and becomes the new rest. If 5
  // was written and 8 is found, the animation goes on around 8.
  if (present != channel.written) channel.rest = present;

  Vector4 keyed =
      property.mode == Mode::Replace ? channel.rest : Vector4(property.mode == Mode::Multiply);
  for (const LayerPlayback& playback : layers) {
    // Keeps what the lower layers gave, so that the previous state is sampled on the same base as
    // the current one.
    const Vector4 below = std::exchange(keyed, Sample(playback.current, index, keyed));
    if (playback.blendLeft <= 0) continue;
    // Falls from 1 to 0 as the blend runs out. With 0.1 of 0.4 seconds left it is 0.25, which
    // eases to about 0.16 of the previous state.
    const float share = playback.blendLeft / states[playback.current.state].blend;
    keyed = Lerp(keyed, Sample(playback.previous, index, below), Eased(Ease::Smooth, share));
  }
  const Vector4 value = property.applyToRest ? property.applyToRest(channel.rest, keyed)
                                             : Combine(property.mode, channel.rest, keyed);
  if (value != present) property.set(*channel.object, value);
  // Read back because a setter may store something else: 0.7 for "active" reads as 1. Comparing
  // with the unstored value would look like a change by other code.
  channel.written = property.get(*channel.object);
}

}  // namespace tg
