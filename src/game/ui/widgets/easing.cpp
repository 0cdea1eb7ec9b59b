/*
 * Steps menu motion frame by frame. CountUp waits out its delay, then gives OverRealTime a
 * callback that writes the label, while SlidingCard eases toward a target it keeps between frames.
 */
#include "game/ui/widgets/easing.h"

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "game/core/audio/audio_manager.h"

namespace tg {

Routine OverRealTime(float seconds, std::function<void(float)> show) {
  // With `seconds` at zero or below the loop is skipped, so nothing is divided by zero and only
  // the final 1 is shown.
  for (float elapsed = Time::RealDelta(); elapsed < seconds; elapsed += Time::RealDelta()) {
    show(elapsed / seconds);
    co_await NextFrame();
  }
  show(1);
}

Routine CountUp(CountUpPlan plan) {
  if (plan.delay > 0) co_await RealSeconds(plan.delay);
  if (!plan.label) co_return;
  if (plan.sound) AudioManager::PlaySound(plan.sound);
  const Color baseColor = plan.label->GetColor();
  co_await OverRealTime(plan.seconds, [&](float fraction) {
    // Tested in each call, as the label can go away between frames.
    if (!plan.label) return;
    plan.label->SetText(plan.format(std::lerp(plan.from, plan.to, double{fraction})));
    if (!plan.glowColor) return;
    plan.label->SetColor(Lerp(baseColor, *plan.glowColor, plan.glowCurve.Evaluate(fraction)));
  });
}

void SlidingCard::Describe(Fields& fields) { FIELD(speed); }

void SlidingCard::Slide(int slots) {
  const bool wasSliding = std::exchange(moveLayout, true);
  // Only a resting card starts from its position. During a slide the old target is moved on, so
  // two quick calls end two screens away.
  if (!wasSliding) moveTarget = RectTransform::Of(Object())->AnchoredPosition();
  moveTarget.x += Canvas::kReferenceResolution.x * static_cast<float>(slots);
}

void SlidingCard::OnFrame() {
  if (!moveLayout) return;
  constexpr float kArrived = 0.01f;
  RectTransform& rect = *RectTransform::Of(Object());
  const Vector2 position = EaseToward(rect.AnchoredPosition(), moveTarget, speed);
  moveLayout = glm::distance(position, moveTarget) >= kArrived;
  rect.SetAnchoredPosition(moveLayout ? position : moveTarget);
}

REGISTER_COMPONENT(SlidingCard);

}  // namespace tg
