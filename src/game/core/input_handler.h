// Follows one finger and answers polled questions about it, in screen pixels.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

struct Touch;

class InputHandler : public Component, public Singleton<InputHandler> {
 public:
  // True also in the frame in which the finger lifts.
  static bool IsTouching();
  static bool IsFirstTouch();
  static bool IsLastTouch();
  static Vector2 GetTouchPosition();
  static Vector2 GetTouchMovement();
  static Vector2 GetSmoothTouchMovement();

  void OnFrame() override { Sample(); }

 private:
  static constexpr int FRAMES_TO_SMOOTH_OVER = 3;

  struct MovementLog {
    bool isTouching = false;
    Vector2 movementDelta;
  };

  // Samples this frame first, so that no answer depends on the order of the components.
  static const InputHandler& Current();
  void Sample();
  void SelectFinger();
  const Touch* TrackedTouch() const;

  int currentTouchID = -1;
  bool firstTouch = false;
  std::array<MovementLog, FRAMES_TO_SMOOTH_OVER> recordedMovement;
  int currentRecordIndex = 0;
  long sampledFrame = -1;
};

}  // namespace tg
