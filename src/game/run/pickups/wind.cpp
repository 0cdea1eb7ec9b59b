/*
 * Blows bodies sideways while they are in a wind zone. Triggers report entries and exits to the
 * manager, which keeps one list entry per body and, each frame, bends its velocity and moves a
 * shared particle effect to it.
 */
#include "game/run/pickups/wind.h"

#include "engine/effects/particle_system.h"
#include "game/core/audio/sound_players.h"
#include "game/run/pickups/player_body.h"

namespace tg {
namespace {

constexpr float kEffectUpwind = 4;
constexpr float kEffectAhead = 2;

}  // namespace

void WindTrigger::OnTriggerEnter(Collider& other) {
  RollingMovement* body = PlayerBodyOf(other);
  if (!body) return;
  // The side is judged on the world's x axis: a body at x 3 in a zone at x 1 is blown right. One
  // exactly in the middle goes left.
  const bool isOnRight = body->Object()->Position().x > Object()->Position().x;
  WindManager::TargetEnteredTrigger(body, isOnRight ? kRight : -kRight, this);
}

void WindTrigger::OnTriggerExit(Collider& other) {
  if (auto* body = PlayerBodyOf(other)) WindManager::TargetExitedTrigger(body, this);
}

void WindManager::TargetEnteredTrigger(RollingMovement* target, const Vector3& windDirecction,
                                       WindTrigger* caller) {
  std::vector<WindTarget>& targets = InstanceCheck().windTargets;
  auto entry = std::ranges::find_if(
      targets, [target](const WindTarget& listed) { return listed.character == target; });
  // insert can move the vector's storage, so the iterator it returns must replace the old one
  // before the lines below use it.
  if (entry == targets.end()) entry = targets.insert(entry, {target, windDirecction, caller});
  entry->tracker = caller;
  // Entering an overlapping zone restarts the clock too, so the wind's grip builds up from zero
  // again.
  entry->timeEntered = Time::Now();
}

void WindManager::TargetExitedTrigger(RollingMovement* target, WindTrigger* caller) {
  std::erase_if(InstanceCheck().windTargets, [&](const WindTarget& listed) {
    // After entering zone A and then B, leaving A changes nothing, because B is now the tracker.
    return listed.character == target && listed.tracker == caller;
  });
}

void WindManager::Describe(Fields& fields) { FIELD(windParticleTemplate); }

void WindManager::OnCreated() {
  instance = this;
  if (windParticleTemplate) currentWindParticles = Instantiate(windParticleTemplate);
}

void WindManager::OnFrame() {
  // A body that dies in the wind never leaves its zone.
  std::erase_if(windTargets, [](const WindTarget& target) { return !target.character; });
  for (const WindTarget& target : windTargets) {
    Blow(target);
    ShowWind(target);
  }
  if (windTargets.empty() && currentWindParticles) currentWindParticles->SetPlaying(false);
}

void WindManager::Blow(const WindTarget& target) {
  const Vector3 velocity = target.character->GetVelocity();
  // Only x is replaced, by 30 to one side; falling and forward speed pass through unchanged.
  const Vector3 blown = target.windDirection * WIND_STRENGTH + Vector3(0, velocity.y, velocity.z);
  // The grip is zero on entry and grows with time in the wind. At a grip of 0.1, a body with no
  // sideways speed gains 3 in that frame.
  const float grip = Time::kPhysicsStep * (Time::Now() - target.timeEntered) * WIND_LERP_SPEED;
  target.character->HardSetVelocity(Lerp(velocity, blown, grip));
}

void WindManager::ShowWind(const WindTarget& target) {
  if (!currentWindParticles) return;
  SceneObject& effect = *currentWindParticles->Object();
  // For a body blown right, the effect sits 4 to its left and 2 ahead. With several bodies listed,
  // the last one keeps it.
  effect.SetPosition(target.character->Object()->Position() - target.windDirection * kEffectUpwind +
                     kForward * kEffectAhead);
  effect.SetRotation(LookRotation(target.windDirection));
  if (!currentWindParticles->IsPlaying()) {
    currentWindParticles->Play();
    SoundEffectPlayer::PlaySoundOnObject(currentWindParticles->Object());
  }
}

REGISTER_COMPONENT(WindTrigger);
REGISTER_COMPONENT(WindManager);

}  // namespace tg
