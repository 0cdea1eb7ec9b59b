// Plays clips on its object and descendants, as states on layers that triggers and bools switch.
// Position and rotation add to the object's own, and scale multiplies it (docs/effects.md).
#pragma once

#include <set>

#include "engine/effects/animation_clip.h"
#include "engine/effects/effect.h"

namespace tg {

class Animator : public Effect {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override { Wake(); }
  // Puts everything back, so that it starts afresh when enabled again. Bools are kept.
  void OnDisabled() override;

  // Starts the state, on the layer that it was authored for, at a fraction of its length.
  void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
  // The state that is playing on the first layer, from its start.
  void Restart();
  // Acted on in this frame's animation phase, then forgotten.
  void SetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const { return trueBools.contains(name); }

  // Empty while the layer plays nothing.
  std::string_view CurrentState(int layer = 0) const;

 private:
  static constexpr int kLayerCount = 4;
  static constexpr int kNone = -1;

  struct Channel {
    Ref<SceneObject> object;
    const AnimatedProperty* property = nullptr;
    Vector4 rest{0};
    std::optional<Vector4> written;  // When the object differs from it, code has moved the rest.
  };
  struct BoundTrack {
    AnimationTrack track;
    int channel = 0;
  };
  struct State {
    std::string name, trigger, condition, next, exit;
    std::vector<BoundTrack> tracks;
    std::vector<std::pair<float, ActionList>> events;
    int layer = 0;
    float length = 0, delay = 0, blend = 0, speed = 1;
    bool loop = false, startsAlone = false, randomStart = false, conditionHeld = false;
  };
  struct Playhead {
    int state = kNone;
    float time = 0;
  };
  struct LayerPlayback {
    Playhead current, previous;
    float blendLeft = 0;  // Seconds.
  };

  void ReadState(Fields& fields, std::string name);
  void BindClip(const Node& at, State& state, const AnimationClip& clip, SceneObject* root);
  void PlayFromStart(const std::string& stateName) { Play(stateName); }
  int FindState(std::string_view name) const;
  int RestingState(int layer) const;

  bool Advance(float seconds) override;
  void EnterFirstStates();
  void Enter(int layer, int state);
  void FollowParameters();
  bool AdvanceLayer(int layer, float seconds, std::vector<const ActionList*>& due);
  Vector4 Sample(const Playhead& playhead, int channel, Vector4 below) const;
  void Pose(int channel);

  std::vector<State> states;
  std::vector<Channel> channels;
  std::array<LayerPlayback, kLayerCount> layers;
  std::set<std::string> triggers, trueBools;
  bool hasBegun = false;
};

}  // namespace tg
