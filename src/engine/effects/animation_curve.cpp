/*
 * Reads keyed values in their authored forms and evaluates them between keys. Every form ends as a
 * list of keys ordered by time, which the evaluation searches for the two neighbours of a moment.
 * The easing of the later neighbour then shapes the way between them. Curves are the same keys
 * with only the first component used.
 */
#include "engine/effects/animation_curve.h"

#include "engine/assets/fields.h"
#include "engine/base/strings.h"

namespace tg {
namespace {

// Runs from 0 to 1 but passes 1 on the way: at 0.5 it is already 1.1125.
float Overshoot(float t) {
  constexpr float kTension = 1.9f;
  const float rest = t - 1;
  return 1 + rest * rest * ((kTension + 1) * rest + kTension);
}

// A fall and two ever lower hops.
float Bounce(float t) {
  const float time = t * 2.5f;
  if (time < 1) return time * time;
  // The fall ends at time 1. The hops are parabolas around 1.5 and 2.25 that touch 1 at both edges
  // and dip to 0.75 and 0.9375 in the middle.
  const float middle = time < 2 ? 1.5f : 2.25f;
  const float halfWidth = time < 2 ? 0.5f : 0.25f;
  return 1 - halfWidth * halfWidth + (time - middle) * (time - middle);
}

// Only the enumerator's name is lowered, so the authored word must be in lower case already.
Ease EaseNamed(const Node& at, std::string_view name) {
  for (const Enumerator& ease : Enumerators<Ease>()) {
    if (ToLowerAscii(ease.name) == name) return static_cast<Ease>(ease.value);
  }
  Fields::Error(at, "the easings are linear smooth in out back windup bounce elastic step");
  return Ease::Linear;
}

Vector4 ReadKeyValue(Fields& fields, const Node& node) {
  Vector4 value(1);
  if (node.text == "true" || node.text == "false") return Vector4(node.text == "true");
  if (!node.IsList()) ReadValue(fields, node, value);
  if (node.items.size() > 4) Fields::Error(node, "a value has four numbers at most");
  // Components that a list leaves out come from here: [2, 3] reads as 2, 3, 0, 1, and three
  // numbers make an opaque colour.
  if (node.IsList()) value = {0, 0, 0, 1};
  for (int i = 0; i < std::min<int>(node.items.size(), 4); ++i) {
    ReadValue(fields, node.items[i], value[i]);
  }
  return value;
}

// "0.5 out" is a key at 0.5 that is approached with Ease::Out. A time that can't be parsed is
// reported and counts as 0.
Keyframes::Key ReadTimedKey(Fields& fields, const Node& node, Ease defaultEase) {
  const std::vector<std::string_view> words = Split(node.key, ' ');
  const std::optional<double> time = ParseNumber(words.front());
  if (!time || words.size() > 2) Fields::Error(node, "a key is written 'time [easing]: value'");
  return {static_cast<float>(time.value_or(0)), ReadKeyValue(fields, node),
          words.size() > 1 ? EaseNamed(node, words[1]) : defaultEase};
}

// Three items lie at 0, 0.5 and 1; a single one lies at 0, which also avoids dividing by zero.
float Spread(size_t index, size_t count) {
  return count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0;
}

}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Smooth:
      return t * t * (3 - 2 * t);
    case Ease::In:
      return t * t;
    case Ease::Out:
      return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::Back:
      return Overshoot(t);
    case Ease::Windup:
      // The overshoot played backwards, so it dips below 0 first: -0.1125 at 0.5.
      return 1 - Overshoot(1 - t);
    case Ease::Bounce:
      return Bounce(t);
    case Ease::Elastic:
      // The cosine swings around the target while the exponential damps it. The last factor makes
      // the end exactly 1.
      return 1 - std::cos(t * 5 * kPi) * std::exp(-4 * t) * (1 - t);
    case Ease::Step:
      return t < 1 ? 0 : 1;
  }
  return t;
}

Keyframes Keyframes::Read(Fields& fields, const Node& node, Ease defaultEase, float listLength) {
  std::vector<Key> keys;
  if (node.IsMap()) {
    for (const Node& item : node.items) keys.push_back(ReadTimedKey(fields, item, defaultEase));
    // Evaluation is a binary search and needs this order. Equal times pass and make a jump.
    if (!std::ranges::is_sorted(keys, {}, &Key::time)) Fields::Error(node, "times must rise");
    return Keyframes(std::move(keys));
  }
  const std::span<const Node> items = ItemsOf(node);
  for (const Node& item : items) {
    keys.push_back(
        {Spread(keys.size(), items.size()) * listLength, ReadKeyValue(fields, item), defaultEase});
  }
  return Keyframes(std::move(keys));
}

Vector4 Keyframes::Evaluate(float time) const {
  if (keys.empty()) return Vector4(1);
  // Finds the first key strictly later than `time`. Of two keys at the same time the second
  // therefore wins, and the division below has a span above zero.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *(next - 1);
  if (next == keys.end()) return last.value;
  // Linear keys of 0 at time 0 and 10 at time 2 give 2.5 at time 0.5.
  const float t = Eased(next->ease, (time - last.time) / (next->time - last.time));
  return last.value + (next->value - last.value) * t;
}

AnimationCurve::AnimationCurve(std::initializer_list<float> values) {
  std::vector<Keyframes::Key> spread;
  for (float value : values)
    spread.push_back({Spread(spread.size(), values.size()), Vector4(value)});
  keys = Keyframes(std::move(spread));
}

void ReadValue(Fields&, const Node& node, Ease& ease) { ease = EaseNamed(node, node.text); }

void ReadValue(Fields& fields, const Node& node, Keyframes& keys) {
  keys = Keyframes::Read(fields, node, Ease::Linear, 1);
}

void ReadValue(Fields& fields, const Node& node, AnimationCurve& curve) {
  curve = AnimationCurve(Keyframes::Read(fields, node, Ease::Linear, 1));
}

}  // namespace tg
