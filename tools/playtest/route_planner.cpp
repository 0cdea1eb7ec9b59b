/*
 * Chooses a lane and a leap by playing each candidate forward in the mind. A Rollout copies the
 * ball's position and velocity, moves them in steps of 0.06 seconds under much simplified physics,
 * and adds up the worth of what the ball would touch. PlanRoute compares these scores over a fan
 * of lanes and then tries the leaps on the best one. The world is only queried, and things count
 * as staying where they are now. Whoever steers should use SidewaysSpeedFor and ChargedJumpDelay,
 * since the rollouts assume them.
 */
#include "playtest/route_planner.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/progression/trucks/dunk_trucks.h"
#include "game/run/mounts/gliding_mount.h"
#include "game/run/movement_config.h"
#include "game/run/pickups/coins.h"
#include "game/run/pickups/hazards.h"
#include "game/run/pickups/market_entry_point.h"
#include "game/run/pickups/pads.h"
#include "game/run/pickups/wind.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"

namespace tg {
namespace {

constexpr float kLaneGain = 3;      // Per second.
constexpr float kMaxSideways = 11;  // Metres a second.
constexpr float kStep = 0.06f;      // Seconds.
constexpr int kSteps = 26;
constexpr int kLongestSteps = 50;   // A flight is followed to its landing.
constexpr float kSlowestPlan = 14;  // Metres a second; a slow fruit is about to be pushed on.
constexpr float kClearance = 1;     // Metres around the ball's centre.
constexpr float kWideClearance = 1.6f;
constexpr float kRideHeight = 0.58f;
constexpr float kLookDownFrom = 1.5f;
constexpr float kHoldDelay = 0.13f;  // Seconds until a still finger charges.
constexpr std::array kLaneOffsets{0.f,   -1.f, 1.f,  -2.2f, 2.2f,  -3.6f, 3.6f,
                                  -5.5f, 5.5f, -8.f, 8.f,   -12.f, 12.f};

// What things are worth, in coins.
constexpr float kDeath = -400;
constexpr float kGate = 300;
constexpr float kInjury = -60;
constexpr float kWind = -15;
constexpr float kMount = 25;
constexpr float kSuperCoin = 8;
constexpr float kPad = 3;
constexpr float kRim = -6;
constexpr float kSideSlopePerStep = -2.5f;
constexpr float kAirPerStep = 0.12f;
constexpr float kLaneChangePerMetre = -0.12f;
// A coin met at the 26th step counts 0.985 to the power of 25, or about 0.69, so near things
// outweigh far ones.
constexpr float kPatience = 0.985f;  // Per step.

// A flock and a mount need more room than one ball.
float ClearanceOf(const RollingMovement& body) {
  // Needs a current character; PlanRoute must not be called without one.
  const bool isFlock = PlayerCharacter::GetCharacter()->GetBodies().size() > 1;
  return isFlock || body.HasVehicleReference() ? kWideClearance : kClearance;
}

class Rollout {
 public:
  Rollout(const RollingMovement& body, Goal goal, const Route& route)
      : body(body),
        goal(goal),
        route(route),
        position(body.GetPosition()),
        velocity(body.GetVelocity()),
        clearance(ClearanceOf(body)) {
    velocity.z = std::max(velocity.z, kSlowestPlan);
  }

  float Score() {
    const float leapTime = route.leap == Leap::Charged ? ChargedJumpDelay(body) : 0;
    float score = 0;
    float weight = 1;
    // The limit is read anew at each step: 26 steps are 1.56 seconds, but a ball in the air goes
    // on until it lands, for 3 seconds at most.
    for (int step = 0; step < (isAirborne ? kLongestSteps : kSteps) && !hasEnded; ++step) {
      const float time = static_cast<float>(step) * kStep;
      // Until a charged jump is due, the ball keeps its sideways speed. If the delay were 0.5
      // seconds, steps 0 to 8 would coast and the leap would come at step 9, at 0.54 seconds.
      if (time >= leapTime) {
        Jump();
        velocity.x = SidewaysSpeedFor(route.lane - position.x);
      }
      const float ground = Advance();
      score += weight * (ground + Meet());
      weight *= kPatience;
    }
    return score;
  }

 private:
  void Jump() {
    const MovementConfig& config = body.GetConfig();
    // Jump is called at every step from then on; the exchange makes the leap happen once.
    const Leap leap = std::exchange(route.leap, Leap::None);
    if (leap != Leap::None)
      velocity += leap == Leap::Tap ? config.minJumpForce : config.maxJumpForce;
  }

  float Advance() {
    if (!dynamic_cast<GlidingMount*>(body.GetMount())) velocity += Physics::kGravity * kStep;
    position += velocity * kStep;
    // The ray starts above the ball and ends at ride height below its centre. It therefore finds
    // ground that the step has sunk into by up to about 2 metres, and any rise above ride height
    // counts as flight.
    const auto ground = Physics::Raycast(position + kUp * kLookDownFrom, -kUp,
                                         kLookDownFrom + kRideHeight, Layer::Ground);
    isAirborne = !ground;
    if (isAirborne) return kAirPerStep;
    const Vector3& normal = ground->normal;
    position.y = ground->point.y + kRideHeight;
    // Makes the ball follow the slope without cutting off a faster rise. At 14 metres a second, an
    // uphill normal of y 0.8 and z -0.6 gives 10.5 upwards. The floor of 0.5 keeps steep faces
    // from giving huge speeds.
    velocity.y = std::max(velocity.y, -velocity.z * normal.z / std::max(normal.y, 0.5f));
    return kSideSlopePerStep * normal.x * normal.x;
  }

  float Meet() {
    constexpr LayerMask kOfInterest{Layer::Default, Layer::Wall, Layer::Obstacle, Layer::Pickup,
                                    Layer::Mount};
    float worth = 0;
    for (const Collider* collider : Physics::OverlapSphere(position, clearance, kOfInterest)) {
      // At 14 metres a second a step covers 0.84 metres, so the ball overlaps one thing in several
      // steps; it may count only once.
      if (std::ranges::find(met, collider) != met.end()) continue;
      met.push_back(collider);
      worth += WorthOf(*collider);
    }
    return worth;
  }

  float WorthOf(const Collider& thing) {
    const bool isMounted = body.HasVehicleReference();
    // The order matters, as the first match decides. Things that end the run come first, then
    // obstacles and mounts, which may be solid; whatever else is solid is a wall or a rim, and the
    // rest are triggers.
    if (thing.GetComponent<KillCollider>()) return End(kDeath);
    if (const auto* gate = thing.GetComponent<MarketEntryPoint>(); gate && gate->IsOpen()) {
      return End(goal == Goal::Sell ? kGate : -kGate);
    }
    if (thing.GetComponent<DunkTruckAttractor>()) return End(kGate);
    if (thing.GetComponent<Obstacle>()) return isMounted ? 0 : kInjury;
    if (thing.GetComponent<MountBase>()) return isMounted || !thing.IsTrigger() ? 0 : kMount;
    if (!thing.IsTrigger()) return thing.Object()->GetLayer() == Layer::Wall ? kInjury : kRim;
    if (thing.GetComponent<WindTrigger>()) return kWind;
    if (thing.GetComponent<SuperCoin>()) return kSuperCoin;
    if (thing.GetComponent<LaunchPad>()) {
      // Changes the imagined flight as well as the score, so the following steps judge where the
      // pad would throw the ball.
      velocity.y = kTypicalLaunch;
      return kPad;
    }
    if (thing.GetComponent<SpeedBoost>()) return kPad;
    return thing.GetComponent<Coin>() ? 1 : 0;
  }

  float End(float worth) {
    hasEnded = true;
    return worth;
  }

  static constexpr float kTypicalLaunch = 10;  // Metres a second upwards.

  const RollingMovement& body;
  Goal goal;
  // A copy, because Jump uses up its leap.
  Route route;
  Vector3 position;
  Vector3 velocity;
  float clearance;
  bool isAirborne = false;
  bool hasEnded = false;
  std::vector<const Collider*> met;
};

}  // namespace

float SidewaysSpeedFor(float metresToLane) {
  // 2 metres away gives 6 metres a second; 5 metres would give 15 and is held to 11.
  return std::clamp(metresToLane * kLaneGain, -kMaxSideways, kMaxSideways);
}

float ChargedJumpDelay(const RollingMovement& body) {
  return kHoldDelay + body.GetConfig().fullJumpChargeTime;
}

Route PlanRoute(const RollingMovement& body, Goal goal, const Route& previous, bool canJump) {
  Route best;
  float bestScore = -kInfinity;
  const auto consider = [&](const Route& route) {
    // A lane 5 metres from the previous one costs 0.6, which keeps the plan from wavering between
    // lanes of nearly equal worth.
    const float score = Rollout(body, goal, route).Score() +
                        kLaneChangePerMetre * std::abs(route.lane - previous.lane);
    // A tie keeps the earlier candidate, so the previous lane wins over equals, and nearer lanes
    // over farther ones.
    if (score <= bestScore) return;
    bestScore = score;
    best = route;
  };
  consider({previous.lane});
  for (const float offset : kLaneOffsets) consider({body.GetPosition().x + offset});
  if (canJump) {
    const float lane = best.lane;
    consider({lane, Leap::Tap});
    consider({lane, Leap::Charged});
  }
  return best;
}

std::optional<float> FindRidableWall(const RollingMovement& body) {
  constexpr float kReach = 6;  // Metres.
  constexpr float kUpright = 0.95f;
  const auto wallAt = [&](float seconds, float side) {
    // The product is taken by component, which drops the sideways speed. At 14 metres a second
    // forward, the two probes look 5.6 and 16.8 metres ahead.
    const Vector3 ahead = body.GetVelocity() * Vector3(0, seconds, seconds) + kUp * 2.0f;
    auto hit = Physics::Raycast(body.GetPosition() + ahead, kRight * side, kReach, Layer::Wall);
    return hit && std::abs(hit->normal.x) > kUpright ? hit : std::nullopt;
  };
  for (const float side : {-1.0f, 1.0f}) {
    const auto near = wallAt(0.4f, side);
    const auto far = wallAt(1.2f, side);
    // Meeting the same collider twice shows that the wall lasts for a stretch. The left side is
    // tried first and wins if both have a wall.
    if (near && far && near->collider == far->collider) return side * near->distance;
  }
  return std::nullopt;
}

}  // namespace tg
