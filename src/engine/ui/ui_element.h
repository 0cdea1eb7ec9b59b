// The base of every component that lives on a rectangle of a canvas.
#pragma once

#include "engine/base/time.h"
#include "engine/ui/rect_transform.h"

namespace tg {

class CanvasGroup;

// What an element passes down to everything inside it.
struct Inherited {
  Color tint{1};
  std::optional<Rect> clip;  // Screen pixels.
  Matrix4 nudge{1};          // In the world, and only for the picture: touches ignore it.
  int sortingOrder = 0;
  bool takesTouches = true;
  const CanvasGroup* outermostGroup = nullptr;
};

class UiElement : public Component {
 public:
  RectTransform* GetRectTransform() const;

  // While enabled, an element may change what its own object and its descendants inherit.
  virtual void Affect(Inherited& /*inherited*/) const {}
  // Whether a touch inside the rectangle stops here.
  virtual bool StopsTouches() const { return false; }
  // What the content would like to take up, or a negative number. The height is asked only after
  // the width is set.
  virtual float PreferredSize(Axis /*axis*/) { return -1; }
  // Call it when PreferredSize would give another answer.
  void SetLayoutDirty();

  // An override must call these.
  void OnCreated() override { GetRectTransform(); }
  void OnEnabled() override { SetLayoutDirty(); }
  void OnDisabled() override { SetLayoutDirty(); }

 private:
  mutable Ref<RectTransform> rectTransform;
};

// Fades everything inside it, and can make it deaf to touches. When it comes into sight, the
// outermost group of a branch keeps it unseen while pictures in it are being painted, and then
// starts its animator afresh.
class CanvasGroup : public UiElement {
 public:
  float alpha = 1;
  bool interactable = true;    // Off: widgets inside do not react, but still stop touches.
  bool blocksRaycasts = true;  // Off: touches pass through.

  void Describe(Fields& fields) override;
  void Affect(Inherited& inherited) const override;
  void OnEnabled() override;

  // For the canvas, once in each frame that is drawn.
  bool MayWait() const { return !hasShown; }
  void WaitForPictures(bool someAreUnpainted) const;
  bool IsWaiting() const { return waitedInFrame == Time::FrameCount(); }

 private:
  mutable long waitedInFrame = -1;
  mutable bool isRestarting = false;
  mutable bool hasShown = false;
};

// Cuts off whatever inside it reaches beyond its rectangle, for the eye and for the finger.
class Mask : public UiElement {
 public:
  void Describe(Fields& fields) override;
  void Affect(Inherited& inherited) const override;

 private:
  Insets padding;
};

}  // namespace tg
