// Sounds what a rolling body is doing: its loops on the ground, in the air and along walls, its
// jumps and injuries, and now and then its voice.
#pragma once

#include "game/run/player_score_tracker.h"

namespace tg {

class CharacterAudioDefinition;
class CharacterHealth;
class RollingMovement;
class SoundEffect;

class CharacterAudioPlayer : public Component {
 public:
  enum class VisualState { Rolling, Squished };

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override { StartRolling(); }
  void OnFrame() override;
  void OnDisabled() override;

 private:
  void ForgetLoops();
  void StartRolling();
  void UpdateState();
  void UpdateLowHealth();
  void UpdateGround();
  void UpdateWall();
  void SilenceForRide();
  void FollowSpeed(const SoundEffect& loop) const;
  void MaybeCheer();
  bool IsLastBody() const;

  void OnJump(float jumpPercentage);
  void OnTrickComplete(PlayerTrickTypes trickType, float pointsEarned, int currentCombo);
  void OnPlayerLand(const Collision& collision);
  void OnPlayerImpact(float damage);
  void OnEnterMarket();
  void PlayDeathSound();

  float healthPercentageAlertTrigger = 0.2f;
  float voiceExcitementCooldown = 5;  // Seconds.
  float voiceExcitementChance = 0.2f;

  Ref<RollingMovement> targetPlayer;
  const CharacterAudioDefinition* audioDefinition = nullptr;
  Ref<CharacterHealth> health;
  VisualState currentState = VisualState::Rolling;
  PlayerTrickTypes previousTrickType = PlayerTrickTypes::None;
  bool isRolling = false;
  bool inAir = false;
  bool isWallRiding = false;
  bool isLowHealthActive = false;
  bool canFruitBeExcited = true;
};

}  // namespace tg
