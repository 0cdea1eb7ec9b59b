// Routines: coroutines that a component owns and that wait for time, frames or conditions.
//
//   Routine Door::Open(float delay) { co_await Seconds(delay); ... }
//   handle = StartRoutine(Open(2));
//
// Take arguments by value. Never make a capturing lambda a coroutine. Inside a `co_await`
// expression let lambdas capture only by reference or `this`: g++ 12 destroys other captures twice.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace tg {

class Component;
struct RunningRoutine;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* running = nullptr;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
  ~Routine() {
    if (frame) frame.destroy();
  }

  // Awaiting a routine runs it to its end as part of the caller.
  bool await_ready() const { return false; }
  void await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class Routines;
  explicit Routine(Frame frame) : frame(frame) {}

  Frame frame;
};

class [[nodiscard]] Wait {
 public:
  enum class Clock { Game, Real };

  Wait(Clock clock, float seconds, std::function<bool()> condition = {});

  bool await_ready() const { return condition && condition(); }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 private:
  Clock clock;
  float seconds;
  std::function<bool()> condition;
};

// Every timed wait lasts until the next frame at least.
inline Wait Seconds(float seconds) { return {Wait::Clock::Game, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Clock::Real, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
// Tested at once, then once a frame.
inline Wait Until(std::function<bool()> condition) {
  return {Wait::Clock::Real, 0, std::move(condition)};
}

// Names a started routine or timer; an empty or finished one is harmless.
class RoutineHandle {
 public:
  bool IsRunning() const;
  // Safe from inside the routine itself, which then ends at its next wait.
  void Stop();

 private:
  friend class Routines;
  std::weak_ptr<RunningRoutine> running;
};

// The scheduler behind Component::StartRoutine and Component::After.
class Routines {
 public:
  enum class Kind { Routine, Timer };

  static RoutineHandle Start(Component& owner, Routine routine, Kind kind);
  static void StopAll(const Component& owner, Kind kind);
  static void ResumeDue();
  static void Shutdown();
};

}  // namespace tg
