// How one kind of rolling body handles. Forces and impulses are for a body of the authored mass.
#pragma once

#include "engine/assets/asset.h"
#include "engine/base/math.h"

namespace tg {

class MovementConfig : public Asset {
 public:
  static constexpr float SWIPE_TIME = 0.25f;  // Seconds; a longer gesture loses influence.
  static constexpr float SWIPE_INFLUENCE_DECAY = 0.2f;  // The share that it keeps.

  void Describe(Fields& fields) override;

  float swipeTorqueMultiplier = 0;
  float swipeForceMultiplier = 0;
  float additionalInAirSwipeForce = 0;
  Vector3 minJumpForce{0};
  Vector3 maxJumpForce{0};
  float fullJumpChargeTime = 0;  // Seconds.
  float chargeAirResistanceMultiplier = 0;
  float chargeDownwardForce = 0;
  float chargeForwardForce = 0;
  float chargeGroundHitForce = 0;
  float wallStickGlide = 0;  // The share of gravity that a wall ride cancels.
  float wallPushOffForce = 0;
  float maxAngularVelocity = 0;  // Radians a second.
  float maxSpeed = 0;            // Metres a second; swipes and the sustain push no further.
  float additionalSpeedSustainAcceleration = 0;
  float speedLinesSpeed = 0;  // Metres a second; above it the body counts as fast.
  float airResistance = 0;
  float additionalGroundedGravity = 0;
  float minTimeBetweenJumps = 0;  // Seconds.
};

}  // namespace tg
