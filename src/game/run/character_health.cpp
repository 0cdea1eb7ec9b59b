/*
 * Keeps one body's health. OnCreated scales the configured values for the equipped fruit, OnFrame
 * drains them while WillDecay holds, and wall hits arrive through the collision handler's event.
 * Drain and damage both end in DeathCheck, which announces the death before it destroys the
 * object.
 */
#include "game/run/character_health.h"

#include "game/profile/fruit/fruit.h"
#include "game/profile/fruit/fruit_level_rewards.h"
#include "game/run/character_collision_handler.h"
#include "game/run/feedback/character_visuals.h"
#include "game/run/feedback/juice_effects.h"
#include "game/run/player_character.h"
#include "game/run/rolling_movement.h"
#include "game/ui/effects/standard_canvases.h"

namespace tg {

REGISTER_ASSET(CharacterHealthConfig);
REGISTER_COMPONENT(CharacterHealth);

void CharacterHealthConfig::Describe(Fields& fields) {
  FIELD(maxHealth);
  FIELD(healthLossTime);
  FIELD(velocityToDamageMultiplier);
  FIELD(maxImpactDamage);
}

void CharacterHealth::OnCreated() {
  movement = GetComponent<RollingMovement>();
  charVisuals = GetComponent<CharacterVisuals>();
  healthConfig = PlayerCharacter::GetCharacterHealthConfig();
  const Fruit* fruit = PlayerCharacter::GetEquippedFruit();
  if (!healthConfig || !fruit) return;
  const FruitTypes type = fruit->GetDefinition()->GetFruitType();
  // The fruit's multiplier scales health and drain time alike, so it leaves the loss per second
  // unchanged: 10 over 30 seconds, doubled, is 20 over 60.
  maxHealth = FruitLevelRewards::GetModifiedHealth(type, healthConfig->maxHealth) *
              fruit->GetFruitHealthMultiplier();
  healthLossTime = FruitLevelRewards::GetModifiedDecayTime(type, healthConfig->healthLossTime) *
                   fruit->GetFruitHealthMultiplier();
  currentHealth = maxHealth;
}

void CharacterHealth::OnStart() {
  collisionHandler = CharacterCollisionHandler::AddCollisionHandlerIfThereIsntOne(*Object());
  collisionHandler->OnCollidedWithLevel.Add(this, &CharacterHealth::CharacterCollisionEnter);
}

void CharacterHealth::OnFrame() {
  isDecaying = WillDecay();
  if (isDecaying) currentHealth -= maxHealth / healthLossTime * Time::Delta();
  DeathCheck();
}

bool CharacterHealth::WillDecay() const {
  // The test for a positive time also guards the division in OnFrame.
  return PlayerCharacter::HasPlayerGivenInputOnCurrentCharacter() && healthLossTime > 0 &&
         movement->GetGroundStatus().grounded && !movement->IsInMount();
}

void CharacterHealth::CharacterCollisionEnter(const Collision& collision) {
  const auto facesUphill = [](const ContactPoint& contact) {
    // 0.7 is about the cosine of 45 degrees, so the normal must point back within that angle. A
    // side wall gives about 0 and does not hurt.
    return glm::dot(Normalized(contact.normal), -kForward) > hurtfulDotProductThreshold;
  };
  if (hurtLayerMask.Contains(collision.object->GetLayer()) &&
      std::ranges::any_of(collision.contacts, facesUphill)) {
    DamagingHit(collision.relativeVelocity);
  }
}

void CharacterHealth::DamagingHit(Vector3 impactVelocity) {
  if (!healthConfig) return;
  JuiceEffects::TriggerBasicHitEffects();
  if (charVisuals) charVisuals->DamageEffect();
  // With the default settings, 12 metres a second costs 3, and from 20 upwards the cap of 5
  // applies.
  DoDamage(std::min(healthConfig->maxImpactDamage,
                    glm::length(impactVelocity) * healthConfig->velocityToDamageMultiplier));
}

void CharacterHealth::DoDamage(float damage) {
  ScreenEffector::HitFlash();
  currentHealth -= damage;
  OnPlayerDamaged.Raise(damage);
  DeathCheck();
}

void CharacterHealth::DeathCheck() {
  // The exchange runs only at zero health or below, and lets just the first such call through.
  if (currentHealth > 0 || std::exchange(isDead, true)) return;
  OnPlayerDeath.Raise();
  Object()->Destroy();
}

}  // namespace tg
