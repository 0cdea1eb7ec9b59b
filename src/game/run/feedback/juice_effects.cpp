/*
 * Answers a hit with slow motion, camera shake and particles. The static trigger needs no
 * component, while HurtEffectsPlayer listens to the player's hurt event for as long as it is
 * enabled.
 */
#include "game/run/feedback/juice_effects.h"

#include "engine/effects/particle_system.h"
#include "game/core/timescale_manager.h"
#include "game/run/follow_player_camera.h"
#include "game/run/player_character.h"

namespace tg {
namespace {

constexpr float kHitTimeScale = 0.1f;
constexpr float kHitShake = 0.8f;

}  // namespace

REGISTER_COMPONENT(HurtEffectsPlayer);

void JuiceEffects::TriggerBasicHitEffects() {
  TimescaleManager::SloMoPunch(kHitTimeScale);
  FollowPlayerCamera::ShakePlayerCamera(kHitShake);
}

void HurtEffectsPlayer::Describe(Fields& fields) { FIELD(particlesToPlay); }

void HurtEffectsPlayer::OnEnabled() {
  PlayerCharacter::OnPlayerHurt.Add(this, &HurtEffectsPlayer::PlayParticles);
}

// The event is static and outlives this component, so the handler has to be removed here.
void HurtEffectsPlayer::OnDisabled() { PlayerCharacter::OnPlayerHurt.RemoveAll(this); }

void HurtEffectsPlayer::PlayParticles(float /*damageTaken*/) {
  for (ParticleSystem* particles : particlesToPlay) {
    // Stopped first so that a system still running from the last injury starts over.
    particles->Stop();
    particles->Play();
    LogInfo("{} Play", particles->Name());
  }
}

}  // namespace tg
