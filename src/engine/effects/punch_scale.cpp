/*
 * Adds a decaying wobble to an object's scale, and puts the resting scale back when the time is up
 * or the effect is disabled.
 */
#include "engine/effects/punch_scale.h"

namespace tg {
namespace {

// Reaches 1 early, undershoots a little and ends at 0.
float Wobble(float t) {
  // Undivided, the curve peaks at about 0.55, near t = 0.13.
  constexpr float kFirstPeak = 0.55f;
  return std::sin(t * 3 * kPi) * std::exp(-3 * t) * (1 - t) / kFirstPeak;
}

}  // namespace

void PunchScale::Play(SceneObject* target, const Vector3& amount, float seconds, float delay,
                      bool realTime) {
  if (!target || !target->IsActive()) return;
  PunchScale* punch = target->GetOrAddComponent<PunchScale>();
  // Restores the scale first, or a half-finished wobble would be taken for the resting scale.
  punch->Finish();
  punch->restScale = target->LocalScale();
  punch->amount = amount;
  punch->duration = seconds;
  punch->time = -delay;
  punch->realTime = realTime;
  punch->Wake();
}

bool PunchScale::Advance(float seconds) {
  time += seconds;
  // Ending here also keeps a duration of 0 from reaching the division.
  if (time >= duration) Finish();
  if (!restScale) return false;
  if (time > 0) Object()->SetLocalScale(*restScale + amount * Wobble(time / duration));
  return true;
}

void PunchScale::Finish() {
  if (restScale) Object()->SetLocalScale(*restScale);
  restScale.reset();
}

}  // namespace tg
