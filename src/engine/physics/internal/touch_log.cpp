/*
 * Carries touches from step to step so that a reader can tell which began, go on or ended.
 * BeginStep lowers the flags, and Note finds or adds the pair and marks it current. A touch that
 * nobody notes has ended, and stays readable until the next BeginStep drops it.
 */
#include "engine/physics/internal/touch_log.h"

#include <algorithm>

namespace tg::physics {
namespace {

constexpr float kSameNormal = 0.999f;

}  // namespace

void TouchLog::BeginStep() {
  std::erase_if(touches, [](const Touch& touch) { return !touch.isCurrent || !touch.shape; });
  for (Touch& touch : touches) touch.isNew = touch.isCurrent = false;
}

Touch& TouchLog::Note(Shape& shape, Shape& other) {
  const auto known = std::ranges::find_if(
      touches, [&](const Touch& touch) { return touch.shape == &shape && touch.other == &other; });
  if (known == touches.end()) return touches.emplace_back(Touch{&shape, &other, other.isTrigger});
  known->isCurrent = true;
  return *known;
}

void TouchLog::NoteContact(const Contact& contact) {
  Touch& touch = Note(*contact.shape, *contact.other);
  // Points are gathered only in the step in which the touch began, over all its substeps, one for
  // each distinct normal.
  if (!touch.isNew || touch.pointCount == touch.points.size()) return;
  if (touch.pointCount == 0) touch.relativeVelocity = contact.relativeVelocity;
  const auto sameSide = [&](const ContactPoint& known) {
    return glm::dot(known.normal, contact.normal) > kSameNormal;
  };
  if (std::any_of(touch.points.begin(), touch.points.begin() + touch.pointCount, sameSide)) return;
  touch.points[touch.pointCount++] = {contact.point, contact.normal};
}

void TouchLog::NoteTrigger(Shape& shape, Shape& trigger) { Note(shape, trigger); }

void TouchLog::Forget(const Shape& shape) {
  for (Touch& touch : touches) {
    // Nulling instead of erasing keeps indices valid; BeginStep erases the entry later.
    if (touch.shape == &shape || touch.other == &shape) touch.shape = touch.other = nullptr;
  }
}

}  // namespace tg::physics
