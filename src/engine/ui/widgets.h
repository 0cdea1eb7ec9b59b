// Buttons, toggles and sliders. Content binds the lower-case action lists; code listens to the
// events. All their motion runs on real time.
#pragma once

#include "engine/ui/pointer.h"

namespace tg {

class Image;
class Sprite;

// What a finger can press.
class Widget : public UiElement, public IPointerHandler {
 public:
  // Its own flag and that of every canvas group above it.
  bool IsInteractable() const;
  void SetInteractable(bool on);
  bool IsPressed() const { return isPressed; }

  void Describe(Fields& fields) override;
  void Affect(Inherited& inherited) const override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  // After it was pressed, released, enabled or made (not) interactable.
  virtual void ShowState() {}
  bool IsSetInteractable() const { return interactable; }

  float pressedScale = 0.95f;

 private:
  Routine Spring();

  bool interactable = true;
  bool isPressed = false;
  float squeeze = 0;  // 0 at rest, 1 held down; it swings past both.
  RoutineHandle spring;
};

// The sprites that stand in for an image's own; where one is missing, its own is shown.
struct SpriteState {
  const Sprite* pressedSprite = nullptr;
  const Sprite* disabledSprite = nullptr;
};

class Button : public Widget {
 public:
  Event<> OnClick;

  // The authored one, else the one on its own object; may be null.
  Image* TargetImage() const;
  const SpriteState& GetSpriteState() const { return sprites; }
  void SetSpriteState(const SpriteState& state);
  // As a finger would: nothing happens while it is not interactable.
  void Click();

  void Describe(Fields& fields) override;
  void Affect(Inherited& inherited) const override;
  void OnPointerClick(const PointerEvent&) override { Click(); }

 protected:
  void ShowState() override;

 private:
  ActionList onClick;
  Ref<Image> image;
  SpriteState sprites;
  Ref<SceneObject> face;  // Goes down by `sink` while pressed.
  float sink = 10;
  float sunkBy = 0;
  Color disabledColor{0.78f, 0.78f, 0.78f, 1};  // Used only without a disabled sprite.
};

class Toggle : public Widget {
 public:
  Event<bool> OnValueChanged;

  bool IsOn() const { return isOn; }
  // Tells the listeners when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void ShowState() override;

 private:
  bool isOn = false;
  ActionList onValueChanged;
  Ref<SceneObject> checkmark;  // Active while on.
  Ref<SceneObject> offMark;    // Active while off.
};

// Left to right. Not interactable, it is a progress bar.
class Slider : public Widget, public IDragHandler {
 public:
  Event<float> OnValueChanged;

  Slider() { pressedScale = 1; }

  float Value() const { return value; }
  void SetValue(float newValue);

  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override;
  bool TakesDrags() const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void ShowState() override;

 private:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  ActionList onValueChanged;
  Ref<Image> fill;
  Ref<SceneObject> handle;  // Runs from one end of its parent to the other.
};

}  // namespace tg
