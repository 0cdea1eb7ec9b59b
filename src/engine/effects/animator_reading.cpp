// How an Animator reads its authored states and binds their tracks to objects.
#include "engine/base/strings.h"
#include "engine/effects/animator.h"

namespace tg {

REGISTER_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
  FIELD(realTime);
  OPERATION(SetTrigger);
  OPERATION(Restart);
  fields.Operation("Play", this, &Animator::PlayFromStart);
  // Describe runs again, with no map, for each operation that content binds.
  if (!fields.Source().IsMap()) return;
  // Without "states" the component's own keys describe a single state.
  if (!fields.Has("states")) return ReadState(fields, "Default");

  Node authored;
  fields.Add("states", authored);
  for (const Node& item : authored.items) {
    Node clipOnly;
    // A bare value in place of a map is short for a state with only that clip.
    clipOnly.Set("clip", item);
    Fields stateFields(item.IsScalar() ? clipOnly : item, fields.Scope());
    ReadState(stateFields, item.key);
    // A clip passes over names it doesn't know, so a misspelt property surfaces here, once the
    // state has read its keys.
    stateFields.RefuseUnknownKeys();
  }
  // Checked after all are read, since a state may name a later one.
  for (const State& state : states) {
    for (const std::string& name : {state.next, state.exit}) {
      if (!name.empty() && FindState(name) == kNone) fields.Error("no state '" + name + "'");
    }
  }
}

void Animator::ReadState(Fields& fields, std::string name) {
  State state{.name = std::move(name)};
  fields.Add("on", state.trigger);
  fields.Add("while", state.condition);
  fields.Add("next", state.next);
  fields.Add("exit", state.exit);
  fields.Add("layer", state.layer);
  fields.Add("delay", state.delay);
  fields.Add("blend", state.blend);
  fields.Add("speed", state.speed);
  fields.Add("randomStart", state.randomStart);
  // By default only the first state starts by itself, and only if no trigger or bool leads to it;
  // "auto" overrides this.
  state.startsAlone = states.empty() && state.trigger.empty() && state.condition.empty();
  fields.Add("auto", state.startsAlone);
  // The layer is later used as an index into `layers`.
  if (state.layer < 0 || state.layer >= kLayerCount) return fields.Error("layers are 0 to 3");

  // Tracks written directly in the state form a clip of their own.
  AnimationClip ownTracks;
  ownTracks.Describe(fields);
  BindClip(fields.Source(), state, ownTracks, Object());

  Node clips;
  fields.Add("clip", clips);
  // Clips come singly, as a list, or as a map from a descendant's path to its clip, where "." is
  // this object.
  for (const Node& item : clips.IsMap() ? std::span<const Node>(clips.items) : ItemsOf(clips)) {
    const AnimationClip* clip = nullptr;
    ReadValue(fields, item, clip);
    const bool isForChild = clips.IsMap() && item.key != ".";
    if (clip) BindClip(item, state, *clip, isForChild ? Object()->Find(item.key) : Object());
  }

  std::map<std::string, ActionList> events;
  fields.Add("events", events);
  for (auto& [key, actions] : events) {
    const std::optional<double> time = ParseNumber(key);
    if (!time) fields.Error("events are keyed by their time in seconds");
    state.events.emplace_back(time.value_or(0), std::move(actions));
    // The state lasts at least until its last event. An event at 3 makes a looping 2 second clip's
    // state repeat its events every 3 seconds, while the tracks still wrap at 2.
    state.length = std::max(state.length, state.events.back().first);
  }
  // The map is ordered by text, with "10" before "2"; events due in one step must run by number.
  std::ranges::sort(state.events, {}, [](const auto& event) { return event.first; });
  states.push_back(std::move(state));
}

void Animator::BindClip(const Node& at, State& state, const AnimationClip& clip,
                        SceneObject* root) {
  state.length = std::max(state.length, clip.length);
  // One looping clip makes the whole state loop, though each track keeps its own setting.
  state.loop |= clip.loop;
  for (const AnimationTrack& track : clip.tracks) {
    // A missing root stays null and is reported below under the authored key.
    SceneObject* object = !root || track.path.empty() ? root : root->Find(track.path);
    if (!object) {
      Fields::Error(
          at, fmt::format("no '{}' below '{}' to animate", root ? track.path : at.key, Name()));
      continue;
    }
    // One object and property share one channel across states. Two channels would each take the
    // other's writes for changes by other code.
    const auto found = std::ranges::find_if(channels, [&](const Channel& channel) {
      return channel.object == object && channel.property == track.property;
    });
    // For a new channel this is the index it gets from the push that follows.
    state.tracks.push_back({track, static_cast<int>(found - channels.begin())});
    if (found == channels.end()) channels.push_back({object, track.property});
  }
}

}  // namespace tg
