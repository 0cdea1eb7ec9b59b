/*
 * Drags content behind a window, lets it coast after the finger lifts and pulls it back from past
 * its ends. Dragging and coasting both measure against Leeway, the range of shifts that keep the
 * window covered. During a drag OnLateFrame only samples the speed; once `isDragging` is off, it
 * passes that speed on to Coast.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/layout.h"

namespace tg {
namespace {

constexpr float kOverpull = 0.35f;  // How much of a drag past the end the content follows.
// Rates per second.
constexpr float kFriction = 2.5f;
constexpr float kBrakePastEnd = 30;
constexpr float kSpringBack = 12;
constexpr float kVelocitySmoothing = 20;
constexpr float kRestSpeed = 5;

}  // namespace

void ScrollView::Describe(Fields& fields) {
  Mask::Describe(fields);
  REQUIRED_FIELD(content);
  FIELD(horizontal);
  FIELD(vertical);
  OPERATION(ScrollToTop);
}

// Content that is smaller than the window has one place to be, which its pivot chooses.
Rect ScrollView::Leeway() const {
  const Rect view = GetRectTransform()->LocalRect();
  const RectTransform& inner = *Content();
  const Vector2 size = glm::max(inner.Size(), view.Size());
  const Vector2 min = Vector2(content->LocalPosition()) - size * inner.Pivot();
  const Vector2 forwards = view.min - min;
  // Content of 300 flush with the lower edge of a window of 100 may shift by -200 to 0.
  return {forwards - (size - view.Size()), forwards};
}

bool ScrollView::HasRoomToScroll() const {
  return content && std::ranges::any_of(kAxes, [this](Axis axis) {
           return Scrolls(axis) && Leeway().Size()[axis] > 1;
         });
}

float ScrollView::Fraction(Axis axis) const {
  constexpr float kRounding = 0.01f;
  if (!content) return 0;
  const Rect leeway = Leeway();
  return leeway.max[axis] < kRounding ? 0 : InverseLerp(0, leeway.Size()[axis], leeway.max[axis]);
}

void ScrollView::SetFraction(Axis axis, float fraction) {
  if (!content) return;
  // Waiting layouts may still change the content's size, and with it the leeway.
  Layout::RebuildDirty();
  const Rect leeway = Leeway();
  Shift(axis, Lerp(leeway.max[axis], leeway.min[axis], fraction));
  velocity[axis] = 0;
}

void ScrollView::Shift(Axis axis, float distance) {
  Vector3 position = content->LocalPosition();
  position[axis] += distance;
  content->SetLocalPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // Where the finger was before this frame's move, so that the first OnDrag makes up for that
  // move.
  const auto finger = GetRectTransform()->ScreenToLocal(event.position - event.delta);
  isDragging = finger && content;
  if (!isDragging) return;
  lastPosition = content->LocalPosition();
  grabOffset = lastPosition - *finger;
  velocity = Vector2(0);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const auto finger = GetRectTransform()->ScreenToLocal(event.position);
  if (!isDragging || !finger || !content) return;
  const Vector2 wanted = *finger + grabOffset - Vector2(content->LocalPosition());
  const Rect leeway = Leeway();
  const Vector2 allowed = glm::clamp(wanted, leeway.min, leeway.max);
  for (Axis axis : kAxes) {
    // If 40 is wanted and 10 allowed, the content moves 10 + 30 * 0.35 = 20.5. The grab offset
    // stays fixed, so a finger at rest leaves the content at rest.
    if (Scrolls(axis)) Shift(axis, Lerp(allowed[axis], wanted[axis], kOverpull));
  }
  OnDragged.Raise();
}

void ScrollView::OnLateFrame() {
  // Also keeps the division by the frame time below from meeting 0.
  if (!content || Time::RealDelta() <= 0) return;
  if (isDragging) {
    const Vector2 position = content->LocalPosition();
    const Vector2 speed = (position - std::exchange(lastPosition, position)) / Time::RealDelta();
    velocity = Lerp(velocity, speed, kVelocitySmoothing * Time::RealDelta());
    return;
  }
  for (Axis axis : kAxes) {
    if (Scrolls(axis)) Coast(axis);
  }
}

void ScrollView::Coast(Axis axis) {
  const float step = Time::RealDelta();
  const Rect leeway = Leeway();
  // 0 inside the leeway, otherwise the shortest way back into it.
  const float wayBack = std::clamp(0.f, leeway.min[axis], leeway.max[axis]);
  // The exponential slows the content equally over a second at any frame rate.
  velocity[axis] *= std::exp(-(wayBack == 0 ? kFriction : kBrakePastEnd) * step);
  if (std::abs(velocity[axis]) < kRestSpeed) velocity[axis] = 0;
  // Each step covers only a share of the way, so the last unit is closed at once.
  const float pull = std::abs(wayBack) < 1 ? wayBack : wayBack * Clamp01(kSpringBack * step);
  Shift(axis, velocity[axis] * step + pull);
}

void ScrollView::OnDisabled() {
  Mask::OnDisabled();
  isDragging = false;
  // Otherwise the content would coast on when enabled again.
  velocity = Vector2(0);
}

REGISTER_COMPONENT(ScrollView);

}  // namespace tg
