/*
 * Turns what the autopilot sees of the world into finger gestures, one decision at a time. Play
 * repeats Act until the run halts or its time is up. Act steers a mount through Ride or a bare
 * fruit through Roll, and these end in Flick or Hold, which touch the screen through Playtest. The
 * route is kept between decisions, because each plan starts from the one before. The time of the
 * last lift is kept too, to space out the jumps.
 */
#include "playtest/autopilot.h"

#include "engine/base/device.h"
#include "game/core/game_settings.h"
#include "game/core/timescale_manager.h"
#include "game/run/mounts/land_mount.h"
#include "game/run/movement_config.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

constexpr Vector2 kThumb{0.5f, 0.3f};
constexpr int kFlickFrames = 5;
constexpr float kShortestFlick = 0.07f;  // Game seconds; anything quicker is a tap.
constexpr int kIdleFrames = 4;
constexpr float kWorthAFlick = 1;  // Metres a second, as are the next two.
constexpr float kHardestPush = 7;
constexpr float kTopSpeedMargin = 4;
constexpr float kJoystickRadius = 0.2f;
constexpr float kCarGain = 0.12f;  // Deflection for each metre a second that is missing.
constexpr float kGliderGain = 0.25f;
constexpr float kTimeToWall = 0.25f;  // Seconds.
constexpr float kLongestWallRide = 1.6f;

}  // namespace

bool Autopilot::HasRunHalted() {
  return PlayerCharacter::IsPlayerDead() || TimescaleManager::IsPaused();
}

bool Autopilot::ShouldStop() const { return HasRunHalted() || Time::PreciseRealNow() >= endTime; }

void Autopilot::Play(double seconds) {
  endTime = Time::PreciseRealNow() + seconds;
  // The first plan starts from the lane the fruit is already in.
  route.lane = PlayerCharacter::GetPlayerPosition().x;
  while (!ShouldStop()) {
    const long frame = Time::FrameCount();
    if (const RollingMovement* body = PlayerCharacter::GetCharacter()->GetLeadBody()) Act(*body);
    // A gesture has already run frames, so the world is looked at again at once. Without one, the
    // idle frames below are what moves the clock on; otherwise this loop would spin for ever.
    if (Time::FrameCount() != frame) continue;
    for (int i = 0; i < kIdleFrames && !ShouldStop(); ++i) Playtest::RunFrame();
  }
}

// A gesture runs frames, in which the body may die: nothing reads it after the first one.
void Autopilot::Act(const RollingMovement& body) {
  if (body.HasVehicleReference()) return Ride(body);
  if (!body.IsInMount()) Roll(body);
}

void Autopilot::Roll(const RollingMovement& body) {
  const MovementConfig& config = body.GetConfig();
  const bool canJump = Time::Now() - lastJumpTime > config.minTimeBetweenJumps;
  if (canJump && body.GetGroundStatus().grounded) {
    if (const std::optional<float> wall = FindRidableWall(body)) return RideWall(body, *wall);
  }
  route = PlanRoute(body, goal, route, canJump);
  if (route.leap == Leap::Tap) return Hold(0);
  if (route.leap == Leap::Charged) return Hold(ChargedJumpDelay(body));

  const Vector3 velocity = body.GetVelocity();
  const float sideways = SidewaysSpeedFor(route.lane - body.GetPosition().x) - velocity.x;
  // Speed is only ever added ahead, never taken away. With a maxSpeed of 30, a fruit at 20 is
  // missing 6 and is pushed by 6, while one at 27 gets 0.
  const float missing = config.maxSpeed - kTopSpeedMargin - glm::length(velocity);
  const Vector2 change(sideways, std::clamp(missing, 0.0f, kHardestPush));
  if (glm::length(change) > kWorthAFlick) Push(body, change);
}

void Autopilot::Ride(const RollingMovement& body) {
  route = PlanRoute(body, goal, route, false);
  const float wanted = SidewaysSpeedFor(route.lane - body.GetPosition().x);
  const MountBase& mount = *body.GetMount();
  Vector2 deflection(std::clamp((wanted - body.GetVelocity().x) * kGliderGain, -1.0f, 1.0f), 0);
  if (dynamic_cast<const LandMount*>(&mount)) {
    // A car goes where it points only after a while, so it is steered by where it points.
    const float pointing = mount.Object()->Forward().x * glm::length(mount.GetVelocity());
    // Zero once the heading and the real sideways speed average the wanted one. Wanting 5 with 3
    // and 1 gives an error of 6 and a deflection of 0.72.
    const float error = 2 * wanted - pointing - mount.GetVelocity().x;
    deflection = {std::clamp(error * kCarGain, -1.0f, 1.0f), 0.6f};
  }
  if (glm::length(deflection) > 0.1f) Flick(deflection * kJoystickRadius);
}

void Autopilot::RideWall(const RollingMovement& body, float distance) {
  const Ref<const RollingMovement> rider = &body;
  Hold(0);
  // The jump ran frames, so the body may be gone by now.
  if (!rider) return;
  Push(body, {distance / kTimeToWall - body.GetVelocity().x, 0});
  Hold(kLongestWallRide, [&] { return !rider || rider->GetGroundStatus().grounded; });
}

void Autopilot::Push(const RollingMovement& body, Vector2 change) {
  const float speedPerScreenHeight = body.GetConfig().swipeForceMultiplier * Time::kPhysicsStep *
                                     GameSettings::GetSwipeSensativityMultiplier() / body.GetMass();
  // The quotient is in screen heights, but Flick wants fractions of each side. On a 540x960
  // screen, a quarter of a height to the right is 240 pixels, or 0.44 of the width.
  Flick(change / speedPerScreenHeight * Screen::Height() / Screen::Size());
}

void Autopilot::Flick(Vector2 travel) {
  Playtest::Down(kThumb);
  const float start = Time::Now();
  // In slow motion the finger has to keep moving for longer.
  for (int frame = 1; frame <= kFlickFrames || Time::Now() - start < kShortestFlick; ++frame) {
    // Game time may stand still once the run halts, and then the loop might never end. The finger
    // is still lifted below.
    if (HasRunHalted()) break;
    Playtest::Move(kThumb + travel * (static_cast<float>(frame) / kFlickFrames));
  }
  Playtest::Up();
}

void Autopilot::Hold(float seconds, const std::function<bool()>& isEnough) {
  Playtest::Down(kThumb);
  const float start = Time::Now();
  while (Time::Now() - start < seconds && !ShouldStop() && !(isEnough && isEnough())) {
    Playtest::RunFrame();
  }
  Playtest::Up();
  lastJumpTime = Time::Now();
}

}  // namespace tg
