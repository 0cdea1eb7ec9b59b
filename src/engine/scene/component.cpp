/*
 * Passes a component's requests on to Lifecycle and Routines. Routines and timers are started and
 * stopped under separate kinds, so StopAllRoutines does not ask for timers to stop, nor
 * CancelTimers for routines.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

namespace tg {
namespace {

// Takes both by value, so that they live in the coroutine while it waits, after the caller has
// returned.
Routine Timer(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  isSwitchedOn = enabled;
  // Before creation the choice is just stored.
  if (wasCreated) Lifecycle::Update(*this);
}

void Component::Remove() { Lifecycle::Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!ownerObject->IsActive()) {
    LogWarning("A routine cannot start on the inactive object '{}'", ownerObject->Path());
    return {};
  }
  hasStartedRoutines = true;
  return Routines::Start(*this, std::move(routine), Routines::Kind::Routine);
}

void Component::StopAllRoutines() {
  if (std::exchange(hasStartedRoutines, false)) Routines::StopAll(*this, Routines::Kind::Routine);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
  return Routines::Start(*this, Timer(seconds, std::move(action)), Routines::Kind::Timer);
}

void Component::CancelTimers() { Routines::StopAll(*this, Routines::Kind::Timer); }

}  // namespace tg
