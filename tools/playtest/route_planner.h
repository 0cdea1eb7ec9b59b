// The autopilot's eyes: it imagines the next second and a half along a few lanes, with and without
// a jump, and picks the one that promises most. It only looks at the world.
#pragma once

#include <optional>

#include "engine/base/math.h"

namespace tg {

class RollingMovement;

enum class Goal { Survive, Sell };
enum class Leap { None, Tap, Charged };

struct Route {
  float lane = 0;  // The world x to steer for.
  Leap leap = Leap::None;
};

// Metres a second to the right with which to approach a lane.
float SidewaysSpeedFor(float metresToLane);
// Seconds from the finger going down to a fully charged jump.
float ChargedJumpDelay(const RollingMovement& body);

Route PlanRoute(const RollingMovement& body, Goal goal, const Route& previous, bool canJump);
// The distance to the right, or to the left if negative, of a wall worth riding.
std::optional<float> FindRidableWall(const RollingMovement& body);

}  // namespace tg
