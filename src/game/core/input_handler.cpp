/*
 * Answers polled questions about one tracked finger from the frame's list of touches. The queries
 * go through Current, which samples the frame before any state is read; OnFrame samples too, so
 * the movement log also advances in frames without a query. Sample picks the finger first, then
 * logs its movement in a ring of three entries.
 */
#include "game/core/input_handler.h"

#include "engine/input/input.h"

namespace tg {

bool InputHandler::IsTouching() { return Current().TrackedTouch() != nullptr; }

// firstTouch keeps its old value once no touches remain, so IsTouching has to be asked as well.
bool InputHandler::IsFirstTouch() { return IsTouching() && Current().firstTouch; }

bool InputHandler::IsLastTouch() {
  const Touch* touch = Current().TrackedTouch();
  return touch && touch->phase == TouchPhase::Ended;
}

Vector2 InputHandler::GetTouchPosition() {
  const Touch* touch = Current().TrackedTouch();
  return touch ? touch->position : Vector2(0);
}

Vector2 InputHandler::GetTouchMovement() {
  const Touch* touch = Current().TrackedTouch();
  return touch ? touch->delta : Vector2(0);
}

Vector2 InputHandler::GetSmoothTouchMovement() {
  Vector2 sum(0);
  for (const MovementLog& entry : Current().recordedMovement) {
    if (entry.isTouching) sum += entry.movementDelta;
  }
  // The divisor stays 3 while the log fills: a first delta of 6 gives 2.
  return IsZero(sum) ? GetTouchMovement() : sum / float{FRAMES_TO_SMOOTH_OVER};
}

const InputHandler& InputHandler::Current() {
  InputHandler* handler = EnsureInstance("Input Handler");
  handler->Sample();
  return *handler;
}

void InputHandler::Sample() {
  // The exchange stores the frame number at once, so a second call in the same frame returns here
  // and logs no delta twice.
  if (std::exchange(sampledFrame, Time::FrameCount()) == Time::FrameCount()) return;
  SelectFinger();
  if (const Touch* touch = TrackedTouch()) {
    recordedMovement[currentRecordIndex] = {true, touch->delta};
    currentRecordIndex = (currentRecordIndex + 1) % FRAMES_TO_SMOOTH_OVER;
  } else {
    // Old movement must not leak into the next touch. The index can stay, since the sum ignores
    // order.
    recordedMovement = {};
  }
}

void InputHandler::SelectFinger() {
  if (Input::Touches().empty()) {
    currentTouchID = -1;
  } else if (const Touch* touch = TrackedTouch()) {
    firstTouch = touch->phase == TouchPhase::Began;
  } else {
    // The tracked finger is gone but others remain: the first of them takes over and counts as a
    // first touch, whatever its phase.
    currentTouchID = Input::Touches().front().fingerId;
    firstTouch = true;
  }
}

const Touch* InputHandler::TrackedTouch() const {
  for (const Touch& touch : Input::Touches()) {
    if (touch.fingerId == currentTouchID) return &touch;
  }
  return nullptr;
}

}  // namespace tg
