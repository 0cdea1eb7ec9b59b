/*
 * Pushes a rolling body when it enters a pad, with a camera shake, a slow-motion punch, a sound
 * and an optional particle effect. Both pads first ask PlayerBodyOf for the body and do nothing at
 * all if it returns null. They keep no record of use, so each body of a flock, and each new entry,
 * sets them off again.
 */
#include "game/run/pickups/pads.h"

#include "engine/effects/particle_system.h"
#include "engine/effects/punch_scale.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/timescale_manager.h"
#include "game/run/follow_player_camera.h"
#include "game/run/pickups/player_body.h"

namespace tg {
namespace {

constexpr float kPadShake = 0.5f;
constexpr float kLaunchTimeScale = 0.02f;
constexpr float kBoostTimeScale = 0.01f;
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void LaunchPad::Describe(Fields& fields) {
  FIELD(upwardsBoost);
  FIELD(forwardBoost);
  FIELD(triggerEffect);
  FIELD(launchPadSound);
}

void LaunchPad::OnTriggerEnter(Collider& other) {
  RollingMovement* body = PlayerBodyOf(other);
  if (!body) return;
  FollowPlayerCamera::ShakePlayerCamera(kPadShake);
  TimescaleManager::SloMoPunch(kLaunchTimeScale);
  // The launch follows the pad's own up, so a tilted pad throws the body at its tilt.
  body->LaunchSelf(Object()->Up(), upwardsBoost, forwardBoost);
  AudioManager::PlaySound(launchPadSound, Object());
  if (triggerEffect) triggerEffect->Play();
}

void SpeedBoost::Describe(Fields& fields) {
  FIELD(boostAmount);
  FIELD(triggerEffect);
  FIELD(boostPadSound);
  FIELD(punchScale);
}

void SpeedBoost::OnTriggerEnter(Collider& other) {
  RollingMovement* body = PlayerBodyOf(other);
  if (!body) return;
  FollowPlayerCamera::ShakePlayerCamera(kPadShake);
  TimescaleManager::SloMoPunch(kBoostTimeScale);
  // The impulse follows the pad's forward, whichever way the body was rolling when it came in.
  body->ApplyImpluse(Object()->Forward() * boostAmount);
  AudioManager::PlaySound(boostPadSound, Object());
  if (triggerEffect) triggerEffect->Play();
  if (punchScale) PunchScale::Play(Object(), Vector3(1), kPunchSeconds);
}

REGISTER_COMPONENT(LaunchPad);
REGISTER_COMPONENT(SpeedBoost);

}  // namespace tg
