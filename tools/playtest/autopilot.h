// Plays a run as a good player would: it looks at the world, and acts only through the finger.
#pragma once

#include <functional>

#include "playtest/route_planner.h"

namespace tg {

class Autopilot {
 public:
  explicit Autopilot(Goal goal) : goal(goal) {}

  // Until the time is up, the fruit has died or the game has stopped, as it does at a market.
  // The finger is up when it returns.
  void Play(double seconds);
  // Dead, stopped or over.
  static bool HasRunHalted();

 private:
  void Act(const RollingMovement& body);
  void Roll(const RollingMovement& body);
  void Ride(const RollingMovement& body);
  void RideWall(const RollingMovement& body, float distance);
  // `change` is metres a second to the right and ahead.
  void Push(const RollingMovement& body, Vector2 change);
  // `travel` is in fractions of the screen.
  void Flick(Vector2 travel);
  // Holds the finger still, for `seconds` at most, then lifts it: a jump.
  void Hold(float seconds, const std::function<bool()>& isEnough = {});
  bool ShouldStop() const;

  Goal goal;
  Route route;
  double endTime = 0;
  float lastJumpTime = -kInfinity;
};

}  // namespace tg
