/*
 * Lets elements alter what their descendants inherit: a group multiplies the alpha and filters
 * touches, a mask narrows the clip. A group also holds back its branch through a small state
 * machine that WaitForPictures advances frame by frame.
 */
#include "engine/ui/ui_element.h"

#include "engine/base/main_thread.h"
#include "engine/effects/animator.h"
#include "engine/ui/layout.h"

namespace tg {

RectTransform* UiElement::GetRectTransform() const {
  if (!rectTransform) rectTransform = RectTransform::Of(Object());
  return rectTransform;
}

void UiElement::SetLayoutDirty() { Layout::MarkDirty(Object()); }

void CanvasGroup::Describe(Fields& fields) {
  FIELD(alpha);
  FIELD(interactable);
  FIELD(blocksRaycasts);
}

void CanvasGroup::Affect(Inherited& inherited) const {
  inherited.tint.a *= Clamp01(alpha);
  inherited.takesTouches &= blocksRaycasts;
  if (!inherited.outermostGroup) inherited.outermostGroup = this;
}

// Once the pictures are ready, it waits one frame more, at whose start its animator restarts, so
// that the branch comes into sight as it would have without waiting.
void CanvasGroup::OnEnabled() {
  UiElement::OnEnabled();
  waitedInFrame = -1;
  isRestarting = false;
  hasShown = false;
}

void CanvasGroup::WaitForPictures(bool someAreUnpainted) const {
  const long frame = Time::FrameCount();
  // Unpainted in frame 10 marks 10; ready in 11 marks 11 and posts the restart; 12 shows the
  // branch. A group that never waited is shown at once.
  if (someAreUnpainted) {
    waitedInFrame = frame;
    isRestarting = false;
    return;
  }
  if (waitedInFrame == frame) return;
  if (waitedInFrame != frame - 1 || isRestarting) {
    isRestarting = false;
    hasShown = true;
    return;
  }
  waitedInFrame = frame;
  isRestarting = true;
  if (auto* animator = Object()->GetComponent<Animator>()) {
    // The restart runs later, when the animator may be gone, hence the Ref and the second test.
    MainThread::Post([animator = Ref<Animator>(animator)] {
      if (animator) animator->Restart();
    });
  }
}

void Mask::Describe(Fields& fields) { FIELD(padding); }

void Mask::Affect(Inherited& inherited) const {
  const RectTransform& rect = *GetRectTransform();
  const Rect local = padding.Shrink(rect.LocalRect());
  const Vector2 a = rect.LocalToScreen(local.min);
  const Vector2 b = rect.LocalToScreen(local.max);
  // The corners are sorted again, since the way to the screen may flip an axis.
  Rect clip{glm::min(a, b), glm::max(a, b)};
  if (inherited.clip) {
    clip.min = glm::max(clip.min, inherited.clip->min);
    // Keeps the maximum from falling below the minimum: 0..100 inside 150..200 becomes 150..150,
    // empty rather than inverted.
    clip.max = glm::max(clip.min, glm::min(clip.max, inherited.clip->max));
  }
  inherited.clip = clip;
}

REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Mask);

}  // namespace tg
