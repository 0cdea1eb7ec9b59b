/*
 * Keeps game, real and physics time, all moved by explicit calls rather than read from a clock.
 * Each frame starts with BeginFrame; then BeginPhysicsStep is called until it returns false, with
 * EndPhysicsStep after each step it grants. Between those two calls, Now and Delta answer in
 * physics time.
 */
#include "engine/base/time.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace tg {
namespace {

constexpr double kLongestFrame = 0.1;
constexpr double kStepTolerance = 1e-6;  // So that rounding never moves a step to the next frame.

double gameNow = 0;
double realNow = 0;
double physicsNow = 0;
float gameDelta = 0;
float realDelta = 0;
float scale = 1;
long frameCount = 0;
bool inPhysicsStep = false;
std::optional<UtcTime> virtualStart;
double virtualElapsed = 0;

}  // namespace

float Time::Now() { return static_cast<float>(inPhysicsStep ? physicsNow : gameNow); }
float Time::Delta() { return inPhysicsStep ? kPhysicsStep : gameDelta; }
float Time::RealNow() { return static_cast<float>(realNow); }
double Time::PreciseRealNow() { return realNow; }
float Time::RealDelta() { return realDelta; }
long Time::FrameCount() { return frameCount; }
float Time::Scale() { return scale; }
void Time::SetScale(float newScale) { scale = std::max(newScale, 0.f); }

UtcTime Time::Utc() {
  using std::chrono::microseconds;
  if (virtualStart) return *virtualStart + microseconds(std::llround(virtualElapsed * 1e6));
  return std::chrono::floor<microseconds>(std::chrono::system_clock::now());
}

std::chrono::seconds Time::LocalOffset() {
  if (virtualStart) return {};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::seconds(local.tm_gmtoff);
}

float Time::StepFraction() {
  // Tells how much of the next step has passed. The clamp matters because the tolerance can let
  // physics run slightly ahead of the game.
  return std::clamp(static_cast<float>((gameNow - physicsNow) / kPhysicsStep), 0.f, 1.f);
}

void Time::BeginFrame(double realSeconds) {
  ++frameCount;
  // Real time takes the whole frame, but the deltas are capped: 0.5 seconds at scale 2 moves real
  // time by 0.5 and game time by 0.2.
  Skip(realSeconds);
  realDelta = static_cast<float>(std::min(realSeconds, kLongestFrame));
  gameDelta = realDelta * scale;
  gameNow += gameDelta;
}

bool Time::BeginPhysicsStep() {
  // With game time 2.5 steps ahead, this grants two steps and leaves half a step for later frames.
  if (physicsNow + kPhysicsStep > gameNow + kStepTolerance) return false;
  physicsNow += kPhysicsStep;
  inPhysicsStep = true;
  return true;
}

void Time::EndPhysicsStep() { inPhysicsStep = false; }

void Time::UseVirtualClock(UtcTime start) {
  virtualStart = start;
  virtualElapsed = 0;
}

void Time::Skip(double seconds) {
  // Real time never runs backwards, while a negative skip does set the virtual clock back.
  realNow += std::max(seconds, 0.0);
  virtualElapsed += seconds;
}

void Stopwatch::Start() {
  // A second Start must not move startedAt, or the time already running would be lost.
  if (running) return;
  running = true;
  startedAt = realNow;
}

void Stopwatch::Stop() {
  // Must be taken while still running, since ElapsedSeconds leaves out the current stretch
  // afterwards.
  banked = ElapsedSeconds();
  running = false;
}

void Stopwatch::Restart() {
  Reset();
  Start();
}

double Stopwatch::ElapsedSeconds() const { return banked + (running ? realNow - startedAt : 0); }

}  // namespace tg
