/*
 * Runs coroutines for components, with routines and timers in one shared list. Start runs a new
 * one up to its first wait; ResumeDue, called once a frame, resumes those whose wait is over.
 * Nested awaits form a stack, of which the innermost frame is resumed. Stopping only sets a flag,
 * and SweepEnded destroys the frames afterwards.
 */
#include "engine/scene/routine.h"

#include <vector>

#include "engine/base/lasting.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace tg {

struct RunningRoutine {
  Ref<Component> owner;
  Routine root;
  Routines::Kind kind;
  std::vector<Routine::Frame> stack;  // The root's frame, then each routine that it awaits.
  bool isStopped = false;

  long waitFrame = 0;
  Wait::Clock clock = Wait::Clock::Real;
  double secondsLeft = 0;
  const std::function<bool()>* condition = nullptr;  // Lives in the waiting frame.

  bool IsLive() const { return !isStopped && owner && !stack.empty(); }

  bool IsDue() {
    constexpr double kTolerance = 1e-5;  // Sixty frames must add up to a second.
    // The frame in which a wait begins does not count towards it. With later frames of 0.02 s,
    // Seconds(0.05) has 0.03, 0.01, then -0.01 left, and is due on the third.
    if (waitFrame == Time::FrameCount()) return false;
    secondsLeft -= clock == Wait::Clock::Game ? Time::Delta() : Time::RealDelta();
    return secondsLeft <= kTolerance && (!condition || (*condition)());
  }

  void RunToNextWait() {
    while (IsLive()) {
      const size_t depth = stack.size();
      stack.back().promise().running = this;
      stack.back().resume();
      // A deeper stack means that the frame awaited another routine, which has yet to begin. A
      // finished frame is popped and its caller goes on; otherwise the frame has reached a Wait.
      if (stack.size() > depth) continue;
      if (!stack.back().done()) return;
      stack.pop_back();
    }
  }
};

namespace {

Lasting<std::vector<std::shared_ptr<RunningRoutine>>> routines;

// Ending a frame runs destructors, which may start or stop routines: so take them out first.
void SweepEnded() {
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& routine : *routines) {
    if (!routine->IsLive()) ended.push_back(std::move(routine));
  }
  std::erase(*routines, nullptr);
}

}  // namespace

void Routine::await_suspend(Frame caller) { caller.promise().running->stack.push_back(frame); }

Wait::Wait(Clock clock, float seconds, std::function<bool()> condition)
    : clock(clock), seconds(seconds), condition(std::move(condition)) {}

void Wait::await_suspend(Routine::Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.waitFrame = Time::FrameCount();
  running.clock = clock;
  running.secondsLeft = seconds;
  running.condition = condition ? &condition : nullptr;
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && routine->IsLive();
}

void RoutineHandle::Stop() {
  if (const auto routine = running.lock()) routine->isStopped = true;
}

RoutineHandle Routines::Start(Component& owner, Routine routine, Kind kind) {
  const Routine::Frame frame = routine.frame;
  const auto running =
      std::make_shared<RunningRoutine>(RunningRoutine{&owner, std::move(routine), kind, {frame}});
  // Listed before it runs, so that a StopAll from its own body finds it.
  routines->push_back(running);
  running->RunToNextWait();
  RoutineHandle handle;
  handle.running = running;
  return handle;
}

void Routines::StopAll(const Component& owner, Kind kind) {
  for (auto& routine : *routines) {
    routine->isStopped |= routine->kind == kind && routine->owner.Get() == &owner;
  }
}

void Routines::ResumeDue() {
  // Routines started during the pass lie beyond the count; they have already run to their first
  // wait.
  for (size_t i = 0, count = routines->size(); i < count; ++i) {
    RunningRoutine& routine = *(*routines)[i];
    if (routine.IsLive() && routine.IsDue()) routine.RunToNextWait();
  }
  SweepEnded();
}

void Routines::Shutdown() {
  for (auto& routine : *routines) routine->isStopped = true;
  SweepEnded();
}

}  // namespace tg
