// A rolling body's freshness. It drains on the ground and drops at hits; at zero the body is
// destroyed, and the character that owns it decides what that means.
#pragma once

#include "engine/scene/component.h"
#include "game/run/body_status.h"

namespace tg {

class CharacterCollisionHandler;
class CharacterVisuals;
class RollingMovement;

class CharacterHealthConfig : public Asset {
 public:
  void Describe(Fields& fields) override;

  float maxHealth = 10;
  float healthLossTime = 30;                 // Seconds on the ground that drain all of it.
  float velocityToDamageMultiplier = 0.25f;  // Damage per metre a second of a head-on wall hit.
  float maxImpactDamage = 5;
};

class CharacterHealth : public Component {
 public:
  Event<> OnPlayerDeath;  // The body is still present, until the end of the frame.
  Event<float> OnPlayerDamaged;

  void DoDamage(float damage);
  void DamagingHit(Vector3 impactVelocity);
  void Kill() { DoDamage(maxHealth); }
  void DeathCheck();

  float GetCurrentHealthPercentage() const { return currentHealth / maxHealth; }
  CharacterHealthInfo GetCharacterHealthInfo() const {
    return {maxHealth, currentHealth, isDecaying};
  }
  CharacterVisuals* GetCharacterVisuals() const { return charVisuals; }

  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  static constexpr float hurtfulDotProductThreshold = 0.7f;
  static constexpr LayerMask hurtLayerMask{Layer::Wall};

  bool WillDecay() const;
  void CharacterCollisionEnter(const Collision& collision);

  const CharacterHealthConfig* healthConfig = nullptr;
  float currentHealth = 1;
  float maxHealth = 1;
  float healthLossTime = 1;
  Ref<CharacterCollisionHandler> collisionHandler;
  Ref<RollingMovement> movement;
  Ref<CharacterVisuals> charVisuals;
  bool isDecaying = true;
  bool isDead = false;
};

}  // namespace tg
