/*
 * Turns one body's events and its state in each frame into sounds. Jumps, hits, landings, tricks
 * and death arrive through listeners added in OnEnabled and removed in OnDisabled, while OnFrame
 * polls the movement to switch the loops. The flags remember which loops have been started, so
 * that a loop is started on a change and not anew in every frame. Sounds played with Object()
 * belong to this body; the others go to the audio manager without an owner, which matters when
 * several bodies roll together.
 */
#include "game/run/feedback/character_audio_player.h"

#include "game/core/audio/sound_effect.h"
#include "game/core/timescale_manager.h"
#include "game/run/character_collision_handler.h"
#include "game/run/character_health.h"
#include "game/run/characters/character.h"
#include "game/run/feedback/character_visuals.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"

namespace tg {
namespace {

constexpr float kHighJump = 0.95f;
constexpr float kMediumJump = 0.5f;
constexpr float kLowJump = 0.1f;
constexpr float kSilenceAfterDeath = 1;  // Seconds.

}  // namespace

REGISTER_COMPONENT(CharacterAudioPlayer);

void CharacterAudioPlayer::Describe(Fields& fields) {
  FIELD(healthPercentageAlertTrigger);
  FIELD(voiceExcitementCooldown);
  FIELD(voiceExcitementChance);
}

void CharacterAudioPlayer::OnCreated() {
  targetPlayer = GetComponent<RollingMovement>();
  health = GetComponent<CharacterHealth>();
  audioDefinition = PlayerCharacter::GetAudioDefinition();
  // The update dereferences the definition without a check, so the component switches itself off
  // when there is none.
  if (!audioDefinition) SetEnabled(false);
}

void CharacterAudioPlayer::OnEnabled() {
  targetPlayer->OnJumped.Add(this, &CharacterAudioPlayer::OnJump);
  health->OnPlayerDeath.Add(this, &CharacterAudioPlayer::PlayDeathSound);
  health->OnPlayerDamaged.Add(this, &CharacterAudioPlayer::OnPlayerImpact);
  // Adds the handler if the body lacks one, which is why OnDisabled can fetch it without testing
  // for null.
  CharacterCollisionHandler::AddCollisionHandlerIfThereIsntOne(*Object())->OnCollidedWithLevel.Add(
      this, &CharacterAudioPlayer::OnPlayerLand);
  // This event and the next belong to no single body, so they go on firing after this one has gone
  // unless OnDisabled removes the listeners.
  PlayerCharacter::OnPlayerEnteredMarket.Add(this, &CharacterAudioPlayer::OnEnterMarket);
  PlayerScoreTracker::OnPlayerPerformedTrick.Add(this, &CharacterAudioPlayer::OnTrickComplete);
}

void CharacterAudioPlayer::OnDisabled() {
  targetPlayer->OnJumped.RemoveAll(this);
  health->OnPlayerDeath.RemoveAll(this);
  health->OnPlayerDamaged.RemoveAll(this);
  GetComponent<CharacterCollisionHandler>()->OnCollidedWithLevel.RemoveAll(this);
  PlayerCharacter::OnPlayerEnteredMarket.RemoveAll(this);
  PlayerScoreTracker::OnPlayerPerformedTrick.RemoveAll(this);
  if (IsLastBody()) return AudioManager::StopAllSoundEffects();
  // The rest of a flock rolls on, and must not fall silent with this body.
  for (const SoundEffect* loop :
       {audioDefinition->roll, audioDefinition->inAir, audioDefinition->lowHealthAlert}) {
    AudioManager::StopSound(loop, Object());
  }
  // Each body of a flock plays these at the audio manager, and ends its own one.
  if (currentState == VisualState::Squished) AudioManager::StopSound(audioDefinition->charge);
  if (isWallRiding) AudioManager::StopSound(audioDefinition->wallRide);
}

// Passes over empty references, this body and bodies already destroyed. In a flock of two, the
// first to go still finds the other and gets false; once it is gone, the second finds nobody and
// gets true. Having no character at all also counts as being last.
bool CharacterAudioPlayer::IsLastBody() const {
  const Character* character = PlayerCharacter::GetCharacter();
  return !character || std::ranges::none_of(character->GetBodies(), [this](const auto& body) {
    return body && body != targetPlayer && !body->Object()->IsDestroyed();
  });
}

void CharacterAudioPlayer::OnFrame() {
  if (TimescaleManager::IsPaused()) return ForgetLoops();
  UpdateState();
  UpdateLowHealth();
  // Comes after the state and health updates, so the charge sound and the low health alert still
  // work during a ride, while the ground and wall loops do not.
  if (targetPlayer->HasVehicleReference()) return SilenceForRide();
  UpdateGround();
  UpdateWall();
}

// A pause, and the market's, stop every loop: forgetting them starts again those that still apply.
void CharacterAudioPlayer::ForgetLoops() { isRolling = inAir = isLowHealthActive = false; }

void CharacterAudioPlayer::StartRolling() {
  currentState = VisualState::Rolling;
  AudioManager::StopSound(audioDefinition->charge);
}

// Switches between two states, so the charge sound starts once when charging begins and stops once
// when it ends. The loops follow the speed only while the body is not squished.
void CharacterAudioPlayer::UpdateState() {
  if (currentState == VisualState::Squished) {
    if (!targetPlayer->IsCharging()) StartRolling();
    return;
  }
  FollowSpeed(*audioDefinition->roll);
  FollowSpeed(*audioDefinition->inAir);
  if (!targetPlayer->IsCharging()) return;
  currentState = VisualState::Squished;
  AudioManager::PlaySound(audioDefinition->charge);
}

void CharacterAudioPlayer::FollowSpeed(const SoundEffect& loop) const {
  AudioManager::Set_SoundParameterValue(loop.GetEventName(), loop.GetParameterName(),
                                        targetPlayer->GetNormalizedSpeed());
}

void CharacterAudioPlayer::UpdateLowHealth() {
  // The limit itself counts as low: with a trigger of 0.2, a reading of 0.2 sounds the alert and
  // 0.21 does not.
  if (health->GetCurrentHealthPercentage() > healthPercentageAlertTrigger) return;
  if (std::exchange(isLowHealthActive, true)) return;
  AudioManager::PlaySound(audioDefinition->lowHealthAlert, Object());
}

void CharacterAudioPlayer::SilenceForRide() {
  AudioManager::StopSound(audioDefinition->inAir, Object());
  AudioManager::StopSound(audioDefinition->roll, Object());
  AudioManager::StopSound(audioDefinition->wallRide);
  // With both flags cleared, the first frame after the ride finds neither loop running and starts
  // the one that fits.
  isRolling = inAir = false;
  MaybeCheer();
}

void CharacterAudioPlayer::UpdateGround() {
  const bool isGrounded = targetPlayer->GetGroundStatus().grounded;
  // On the ground there is nothing to do if the roll already sounds; off the ground, if the air
  // loop or a wall ride does. isWallRiding still holds the previous frame's value here, because
  // UpdateWall runs afterwards.
  if (isGrounded ? isRolling : inAir || isWallRiding) return;
  isRolling = isGrounded;
  inAir = !isGrounded;
  AudioManager::StopSound(isGrounded ? audioDefinition->inAir : audioDefinition->roll, Object());
  AudioManager::PlaySound(isGrounded ? audioDefinition->roll : audioDefinition->inAir, Object());
  // Forgetting the trick on landing lets the same one be heard again in the next jump.
  if (isGrounded) previousTrickType = PlayerTrickTypes::None;
}

void CharacterAudioPlayer::UpdateWall() {
  const bool rides = targetPlayer->GetWallStickData().isWallRiding;
  if (std::exchange(isWallRiding, rides) == rides) return;
  if (!rides) return AudioManager::StopSound(audioDefinition->wallRide);
  // On the frame a body leaves the ground for a wall, UpdateGround has just started the air loop,
  // which must give way. Clearing inAir also lets UpdateGround start that loop again if the ride
  // ends aloft.
  if (std::exchange(inAir, false)) AudioManager::StopSound(audioDefinition->inAir, Object());
  AudioManager::PlaySound(audioDefinition->wallRide);
  MaybeCheer();
}

// A failed draw does not start the cooldown, so the next call may try again. After a cheer,
// further calls do nothing until the cooldown has passed, which is what makes it bearable to call
// this in every frame of a ride.
void CharacterAudioPlayer::MaybeCheer() {
  if (!canFruitBeExcited || !AudioManager::CanPlayRandomSound(voiceExcitementChance)) return;
  AudioManager::PlaySound(audioDefinition->voiceExcited);
  canFruitBeExcited = false;
  After(voiceExcitementCooldown, [this] { canFruitBeExcited = true; });
}

void CharacterAudioPlayer::OnJump(float jumpPercentage) {
  // The limits are exclusive: 0.1 is silent, 0.5 plays the low jump, 0.95 the medium one and 0.96
  // the high one.
  if (jumpPercentage <= kLowJump) return;
  AudioManager::PlaySound(jumpPercentage > kHighJump     ? audioDefinition->jumpHigh
                          : jumpPercentage > kMediumJump ? audioDefinition->jumpMed
                                                         : audioDefinition->jumpLow);
}

// Air time scores in every frame aloft, so only a change of trick is heard.
void CharacterAudioPlayer::OnTrickComplete(PlayerTrickTypes trickType, float, int currentCombo) {
  if (std::exchange(previousTrickType, trickType) == trickType || currentCombo <= 1) return;
  AudioManager::PlaySound(audioDefinition->trickMultiplier);
  MaybeCheer();
}

void CharacterAudioPlayer::OnPlayerLand(const Collision& collision) {
  // The threshold is the visuals' own, so changing it there also changes which landings are heard.
  if (collision.ImpactSpeed() > CharacterVisuals::kHardLanding) {
    AudioManager::PlaySound(audioDefinition->land, Object());
  }
}

void CharacterAudioPlayer::OnPlayerImpact(float /*damage*/) {
  // Asks for the character's health, not this body's. A hit that leaves none plays nothing here,
  // since death has its own sound.
  if (PlayerCharacter::GetCharacterHealthInfo().currentHealth > 0) {
    AudioManager::PlaySound(audioDefinition->damaged);
  }
}

void CharacterAudioPlayer::OnEnterMarket() { AudioManager::StopAllSoundEffects(); }

void CharacterAudioPlayer::PlayDeathSound() {
  AudioManager::StopSound(audioDefinition->lowHealthAlert, Object());
  AudioManager::StopSound(audioDefinition->roll, Object());
  AudioManager::PlaySound(audioDefinition->death);
  // The delay gives the death sound a second to be heard before everything is silenced.
  After(kSilenceAfterDeath, AudioManager::StopAllSoundEffects);
}

}  // namespace tg
