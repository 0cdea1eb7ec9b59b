// Small self-contained behaviours that authors put on screen elements.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Camera;

// Pulses between a share of its size and all of it, every 2 / `speed` seconds.
class AnimateSizeDelta : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<SceneObject> targetOverride;
  bool ignoreTimescale = false;
  float minSizeDeltaRatio = 0.5f;
  float speed = 1;
  Vector2 baseSizeDelta{0};
};

// A billboard; without a camera of its own it faces the mountain's.
class FaceCamera : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void TakeMountainCamera();

  Ref<Camera> cam;
  float camTimer = 0;
};

// Copies the target's local position.
class UI_MatchRect : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> target;
};

// Gives the text on its object a largest size for each language.
class UI_FontSizeByLanguage : public Component {
 public:
  void SetSize();
  // An authoring aid.
  void CopySizesFromText();

  void Describe(Fields& fields) override;
  void OnEnabled() override;

 private:
  static constexpr size_t kLanguageCount = 12;

  std::array<float, kLanguageCount> sizes{30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};
  float mexicanSpanishSize = 0;  // 0: as Spanish.
};

// Shows one list of objects while the toggle on its object is on, and another while it is off.
class UI_ToggleObjectsToggle : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  void Show(bool isOn);

  std::vector<Ref<SceneObject>> ActiveWhenToggleOn;
  std::vector<Ref<SceneObject>> ActiveWhenToggleOff;
};

// Tells shaders where the pivot is, as "_CenterPosition".
class IconOpacityController : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Ref<SceneObject> centerPivot;
};

// Stretches the emitter on its object across the canvas.
class UIParticleSystemSizer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  bool isVertical = false;
};

// Keeps a stretched element clear of the notch and the gesture bar.
class SafeZoner : public Component {
 public:
  enum class Activation { Manual, WhenEnabled, WhenCreated, WhenStarted };

  void ResizeForSafeZone();

  void Describe(Fields& fields) override;
  void OnCreated() override { ResizeAt(Activation::WhenCreated); }
  void OnEnabled() override { ResizeAt(Activation::WhenEnabled); }
  void OnStart() override { ResizeAt(Activation::WhenStarted); }

 private:
  void ResizeAt(Activation moment);

  Activation activation = Activation::WhenCreated;
};

}  // namespace tg
