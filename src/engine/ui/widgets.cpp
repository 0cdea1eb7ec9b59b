/*
 * Turns presses into a springy squeeze, a changed look and notifications. The base class keeps the
 * pressed flag and runs the spring, while Affect passes the current scale on to the picture only.
 * Subclasses redraw themselves in ShowState, which must bear being called repeatedly with nothing
 * changed. Setters store and show the new value before they notify, authored actions first and
 * code listeners second.
 */
#include "engine/ui/widgets.h"

#include "engine/text/sprite.h"
#include "engine/ui/image.h"

namespace tg {

void Widget::Describe(Fields& fields) {
  FIELD(interactable);
  FIELD(pressedScale);
  OPERATION(SetInteractable);
}

bool Widget::IsInteractable() const {
  // The walk starts at its own object, so a group beside the widget counts too. Disabled groups
  // are passed over.
  for (const SceneObject* object = Object(); object; object = object->Parent()) {
    const auto* group = object->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void Widget::SetInteractable(bool on) {
  if (std::exchange(interactable, on) == on) return;
  isPressed = false;
  ShowState();
}

void Widget::Affect(Inherited& inherited) const {
  if (squeeze == 0) return;
  const float scale = std::lerp(1.f, pressedScale, squeeze);
  const Vector3 center = Object()->TransformPoint({GetRectTransform()->LocalRect().Center(), 0});
  // Scales about the centre instead of the world origin: with a centre at 100 and a scale of 0.95,
  // the shift is 5, so 100 stays at 100 and 200 goes to 195.
  inherited.nudge *= Compose(center * (1 - scale), {}, Vector3(scale));
}

void Widget::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  isPressed = true;
  ShowState();
  // One routine serves both press and release, because it reads isPressed in every frame. A second
  // one would step the same squeeze twice.
  if (!spring.IsRunning() && Object()->IsActive()) spring = StartRoutine(Spring());
}

void Widget::OnPointerUp(const PointerEvent&) {
  isPressed = false;
  ShowState();
}

void Widget::OnEnabled() {
  UiElement::OnEnabled();
  ShowState();
}

// The spring is stopped in mid-swing, so squeeze must be cleared by hand or the widget would come
// back still scaled. OnEnabled brings the rest of the look up to date.
void Widget::OnDisabled() {
  UiElement::OnDisabled();
  spring.Stop();
  isPressed = false;
  squeeze = 0;
}

Routine Widget::Spring() {
  constexpr float kStiffness = 900;
  constexpr float kDamping = 22;
  constexpr float kLongestStep = 1 / 45.f;  // Seconds; beyond it the spring would blow up.
  // The initial kick keeps the loop going even if the finger is lifted at once, so a quick tap
  // still shows.
  float speed = 20;
  while (isPressed || std::abs(squeeze) > 0.01f || std::abs(speed) > 0.3f) {
    const float step = std::min(Time::RealDelta(), kLongestStep);
    // The new speed is used for the move in the same step. From rest, held down, at 1/60 s: speed
    // goes from 20 to about 27.7 and squeeze to about 0.46.
    speed += (kStiffness * ((isPressed ? 1.f : 0.f) - squeeze) - kDamping * speed) * step;
    squeeze += speed * step;
    co_await NextFrame();
  }
  squeeze = 0;
}

void Button::Describe(Fields& fields) {
  Widget::Describe(fields);
  FIELD(onClick);
  FIELD(image);
  fields.Add("pressedSprite", sprites.pressedSprite);
  fields.Add("disabledSprite", sprites.disabledSprite);
  FIELD(disabledColor);
  FIELD(face);
  FIELD(sink);
  OPERATION(Click);
}

Image* Button::TargetImage() const { return image ? image.Get() : GetComponent<Image>(); }

void Button::SetSpriteState(const SpriteState& state) {
  sprites = state;
  ShowState();
}

void Button::Click() {
  if (!IsInteractable() || !IsActiveAndEnabled() || Object()->IsDestroyed()) return;
  onClick.Invoke();
  OnClick.Raise();
}

void Button::Affect(Inherited& inherited) const {
  Widget::Affect(inherited);
  // Looks at its own flag only: a button switched off by a group above it keeps its colour, though
  // it does not react.
  if (!IsSetInteractable() && !sprites.disabledSprite) inherited.tint *= disabledColor;
}

void Button::ShowState() {
  if (Image* target = TargetImage()) {
    const Sprite* pressed = IsPressed() ? sprites.pressedSprite : nullptr;
    target->SetOverrideSprite(IsSetInteractable() ? pressed : sprites.disabledSprite);
  }
  if (!face) return;
  const float depth = IsPressed() ? sink : 0;
  // Moves by the difference from the last depth, so repeated calls add nothing and other moves of
  // the face survive. With a sink of 10, a press moves it down 10, a repeat 0, a release up 10.
  face->SetLocalPosition(face->LocalPosition() + kUp * (std::exchange(sunkBy, depth) - depth));
}

void Toggle::Describe(Fields& fields) {
  Widget::Describe(fields);
  FIELD(isOn);
  FIELD(onValueChanged);
  FIELD(checkmark);
  FIELD(offMark);
  OPERATION(SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  // A listener that sets the same value again ends here instead of starting another round.
  if (isOn == on) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke();
  OnValueChanged.Raise(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) SetIsOn(!isOn);
}

void Toggle::ShowState() {
  if (checkmark) checkmark->SetActive(isOn);
  if (offMark) offMark->SetActive(!isOn);
}

void Slider::Describe(Fields& fields) {
  Widget::Describe(fields);
  FIELD(value);
  FIELD(minValue);
  FIELD(maxValue);
  FIELD(onValueChanged);
  FIELD(fill);
  FIELD(handle);
  OPERATION(SetValue);
}

void Slider::SetValue(float newValue) {
  // minValue must not exceed maxValue, or std::clamp has undefined behaviour.
  newValue = std::clamp(newValue, minValue, maxValue);
  if (std::exchange(value, newValue) == newValue) return;
  ShowState();
  onValueChanged.Invoke();
  OnValueChanged.Raise(newValue);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Widget::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  // The handle is anchored as a fraction of its parent, so the finger is measured against that
  // same rectangle.
  const RectTransform* track = handle ? RectTransform::Of(handle->Parent()) : GetRectTransform();
  const std::optional<Vector2> point = track->ScreenToLocal(event.position);
  if (!point || !IsInteractable()) return;
  const Rect rect = track->LocalRect();
  // On a track from -100 to 100, a touch at 50 gives 0.75, which on a range of 0 to 8 sets 6.
  SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min.x, rect.max.x, point->x)));
}

void Slider::ShowState() {
  const float fraction = InverseLerp(minValue, maxValue, value);
  if (fill) fill->SetFillAmount(fraction);
  if (!handle) return;
  RectTransform& rect = *RectTransform::Of(handle);
  Anchor anchor = rect.GetAnchor();
  anchor.min.x = anchor.max.x = fraction;
  rect.SetAnchor(anchor);
}

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);

}  // namespace tg
