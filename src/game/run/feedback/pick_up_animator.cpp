/*
 * Spins an object about one axis and bobs it around a fixed point.
 */
#include "game/run/feedback/pick_up_animator.h"

namespace tg {

REGISTER_COMPONENT(PickUpAnimator);

void PickUpAnimator::Describe(Fields& fields) {
  FIELD(rotationSpeed);
  FIELD(rotationAxis);
  FIELD(bobMagnitude);
  FIELD(bobSpeed);
}

void PickUpAnimator::OnStart() {
  startPosition = Object()->Position();
  rotVector[static_cast<int>(rotationAxis)] = 1;
}

void PickUpAnimator::OnFrame() {
  Object()->Rotate(rotVector * rotationSpeed * Time::Delta());
  // Set from startPosition each frame, so other moves are overwritten; use SetNewPosition after
  // OnStart.
  Object()->SetPosition(startPosition + kUp * std::sin(Time::Now() * bobSpeed) * bobMagnitude);
}

}  // namespace tg
