/*
 * Registers the movement tuning as an asset type and binds its values by name. They are all
 * declared with REQUIRED_FIELD, none with the plain FIELD that the mounts use for tuning with
 * defaults, so a new value needs its own line here.
 */
#include "game/run/movement_config.h"

#include "engine/assets/fields.h"

namespace tg {

REGISTER_ASSET(MovementConfig);

void MovementConfig::Describe(Fields& fields) {
  REQUIRED_FIELD(swipeTorqueMultiplier);
  REQUIRED_FIELD(swipeForceMultiplier);
  REQUIRED_FIELD(additionalInAirSwipeForce);
  REQUIRED_FIELD(minJumpForce);
  REQUIRED_FIELD(maxJumpForce);
  REQUIRED_FIELD(fullJumpChargeTime);
  REQUIRED_FIELD(chargeAirResistanceMultiplier);
  REQUIRED_FIELD(chargeDownwardForce);
  REQUIRED_FIELD(chargeForwardForce);
  REQUIRED_FIELD(chargeGroundHitForce);
  REQUIRED_FIELD(wallStickGlide);
  REQUIRED_FIELD(wallPushOffForce);
  REQUIRED_FIELD(maxAngularVelocity);
  REQUIRED_FIELD(maxSpeed);
  REQUIRED_FIELD(additionalSpeedSustainAcceleration);
  REQUIRED_FIELD(speedLinesSpeed);
  REQUIRED_FIELD(airResistance);
  REQUIRED_FIELD(additionalGroundedGravity);
  REQUIRED_FIELD(minTimeBetweenJumps);
}

}  // namespace tg
