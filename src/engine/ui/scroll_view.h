// A window onto a larger element, which the finger drags and flings. It clips what is inside it.
#pragma once

#include "engine/ui/pointer.h"

namespace tg {

class ScrollView : public Mask, public IDragHandler {
 public:
  bool horizontal = false;
  bool vertical = true;
  Event<> OnDragged;

  RectTransform* Content() const { return content ? RectTransform::Of(content) : nullptr; }
  // 1 at the top, 0 at the bottom and for content that fits.
  float VerticalPosition() const { return Fraction(kVertical); }
  void SetVerticalPosition(float fraction) { SetFraction(kVertical, fraction); }
  void ScrollToTop() { SetVerticalPosition(1); }
  bool HasRoomToScroll() const;

  void Describe(Fields& fields) override;
  bool TakesDrags() const override { return horizontal || vertical; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { isDragging = false; }
  void OnLateFrame() override;
  void OnDisabled() override;

 private:
  bool Scrolls(Axis axis) const { return axis == kHorizontal ? horizontal : vertical; }
  // How far the content may move from where it is: `min` backwards and `max` forwards.
  Rect Leeway() const;
  float Fraction(Axis axis) const;
  void SetFraction(Axis axis, float fraction);
  void Shift(Axis axis, float distance);
  void Coast(Axis axis);

  Ref<SceneObject> content;  // A direct child.
  bool isDragging = false;
  Vector2 grabOffset{0};  // From the finger to the content's pivot.
  Vector2 velocity{0};    // Canvas units per second.
  Vector2 lastPosition{0};
};

}  // namespace tg
