// Turns the finger into presses, clicks and drags on interface elements. An event goes to the
// nearest object with a handler, starting from the topmost element under the finger.
#pragma once

#include "engine/ui/ui_element.h"

namespace tg {

class Camera;

// Screen pixels.
struct PointerEvent {
  Vector2 position{0};
  Vector2 delta{0};
  Vector2 pressPosition{0};
  Camera* camera = nullptr;  // Of the canvas that was pressed; null on an overlay.
};

// For components. One that is also a UiElement is touched over its whole rectangle; any other
// needs an image on or inside its object.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  // Also when a drag takes the finger over, and when the touch is cancelled.
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}
  // The finger lifted on the element that it pressed, without having travelled far.
  virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  // False leaves drags to the objects above.
  virtual bool TakesDrags() const { return true; }
  virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class Pointer {
 public:
  // The object of the topmost element that stops a touch there; null if it reaches the world.
  static SceneObject* ObjectAt(Vector2 screen);
  // The objects that would hear a press and a drag that begin on `touched`; null for none.
  static SceneObject* PressTarget(SceneObject* touched);
  static SceneObject* DragTarget(SceneObject* touched);

  // While off, no element hears anything.
  static void SetEnabled(bool enabled);
  static bool IsEnabled();

  // The frame loop's.
  static void Dispatch();
};

}  // namespace tg
