// The engine's clocks. Game code takes every time from here, so that a test can own them all.
#pragma once

#include <chrono>

namespace tg {

using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;  // Seconds of game time.

  // Game time, which the scale slows or stops. Inside a physics step both follow the steps.
  static float Now();
  static float Delta();
  // Real time since start-up, as of this frame. It includes time spent in the background.
  static float RealNow();
  static double PreciseRealNow();
  // A stall or an absence is clamped here, never caught up.
  static float RealDelta();
  static long FrameCount();

  // A new scale takes effect from the next frame.
  static float Scale();
  static void SetScale(float scale);

  static UtcTime Utc();
  // Local time minus UTC; zero on the virtual clock.
  static std::chrono::seconds LocalOffset();

  // How far this frame lies between the last physics step and the next, from 0 to 1.
  static float StepFraction();

  // The rest belongs to the frame loop and to tools.
  static void BeginFrame(double realSeconds);
  // False when the steps have caught up with game time.
  static bool BeginPhysicsStep();
  static void EndPhysicsStep();
  // From now on UTC moves only with frames and with Skip.
  static void UseVirtualClock(UtcTime start);
  // Time passes without frames. A negative amount sets only the UTC clock back.
  static void Skip(double seconds);
};

// Measures real time.
class Stopwatch {
 public:
  void Start();
  void Stop();
  void Reset() { *this = {}; }
  void Restart();
  bool IsRunning() const { return running; }
  double ElapsedSeconds() const;

 private:
  bool running = false;
  double startedAt = 0;
  double banked = 0;
};

}  // namespace tg
