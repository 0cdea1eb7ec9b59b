// Keyed movement of an object and its descendants, reusable by name (docs/effects.md).
#pragma once

#include "engine/assets/asset.h"
#include "engine/effects/animation_curve.h"

namespace tg {

class SceneObject;

// One thing about an object that a clip can drive.
struct AnimatedProperty {
  // How keyed values meet the object's own value and those of lower layers.
  enum class Mode { Add, Multiply, Replace };

  const char* name;
  Mode mode;
  Vector4 (*get)(SceneObject& object);
  void (*set)(SceneObject& object, const Vector4& value);
  // Where the plain sum or product would be wrong.
  Vector4 (*applyToRest)(const Vector4& rest, const Vector4& keyed) = nullptr;

  // Null for an unknown name.
  static const AnimatedProperty* Find(std::string_view name);
};

struct AnimationTrack {
  std::string path;  // Empty for the animated object itself.
  const AnimatedProperty* property = nullptr;
  Vector4 mask{1};  // "x", "y" and "z" drive one axis of the position.
  Keyframes keys;
  float length = 0;  // Seconds, of the clip that it came from.
  bool loop = false;

  Vector4 Evaluate(float time) const;
};

class AnimationClip : public Asset {
 public:
  void Describe(Fields& fields) override;

  std::vector<AnimationTrack> tracks;
  float length = 0;
  bool loop = false;
};

}  // namespace tg
