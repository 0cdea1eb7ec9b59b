/*
 * Turns the state of a rolling body into outline colour, squash, trails and bursts. Each frame
 * polls the movement component for contact, charge and speed and passes the result to the
 * deformer, the materials and the set of effects, while events for jumps, tricks, swipes, impacts
 * and death trigger the single bursts. The outline is decided in two steps: states and events aim
 * at a colour, and UpdateOutline writes it to the materials when it changes. A hit or an air-time
 * trick holds its colour for a while through hitTime. The effects exist from OnEnabled until
 * OnDisabled, which also removes the event handlers.
 */
#include "game/run/feedback/character_visuals.h"

#include "engine/effects/particle_system.h"
#include "game/core/audio/sound_players.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/character_collision_handler.h"
#include "game/run/character_health.h"
#include "game/run/feedback/character_effects.h"
#include "game/run/feedback/character_effects_definition.h"
#include "game/run/feedback/mesh_deformers.h"
#include "game/run/follow_player_camera.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/run/rolling_movement.h"

namespace tg {
namespace {

constexpr float kBold = 2;            // Times the default outline width.
constexpr float kFlashTime = 0.25f;   // Seconds.
constexpr float kAirTimeHold = 0.1f;  // Seconds.
constexpr float kFlyTilt = -1.3f;     // Per radian between the motion and straight ahead.
constexpr float kBigJump = 0.5f;
constexpr float kDeathShake = 0.6f;
constexpr float kEntryShakePerSpeed = 0.02f;
constexpr Vector3 kTrailLead{0, 0, 0.5f};
constexpr Vector3 kSwipeUp{0, 1, -1};

}  // namespace

REGISTER_COMPONENT(CharacterVisuals);

void CharacterVisuals::Describe(Fields& fields) {
  FIELD(visualObject);
  FIELD(bottomOffset);
  FIELD(lockVisualRotationToVelocity);
  FIELD(chargeColor);
  FIELD(damageColor);
  FIELD(hitColor);
  FIELD(airTimeColor);
  FIELD(wallRideColor);
  FIELD(mountColor);
  FIELD(damageTime);
}

void CharacterVisuals::OnCreated() {
  effectsDef = PlayerCharacter::GetEffectsDefinition();
  // Without a definition the component switches itself off before it has adopted materials or made
  // effects. DamageEffect and JumpEffect can still be called from outside, which is why they test
  // for this themselves.
  if (!effectsDef) return SetEnabled(false);
  // Must come before Adopt, which reads the renderers below visualObject.
  ResolveVisualObject();
  materials.Adopt(*visualObject);
}

void CharacterVisuals::ResolveVisualObject() {
  if (visualObject) return;
  if (Object()->ChildCount() > 0) {
    LogWarning("No Visual Object Assigned, assigning child");
    visualObject = Object()->Child(0);
  } else {
    LogWarning("No Visual Object Assigned, assigning self");
    visualObject = Object();
  }
}

// The effects are made here, as a body can be hit in the very frame in which it appears.
void CharacterVisuals::OnEnabled() {
  // The movement and health components are used without a test, so the body must carry both. The
  // deformer is optional and is tested at each use.
  targetPlayer = GetComponent<RollingMovement>();
  deformer = GetComponent<ColliderDeformer>();
  effects = CharacterEffects::Create(*effectsDef, Object()->Position());
  targetPlayer->OnJumped.Add(this, &CharacterVisuals::OnJump);
  GetComponent<CharacterHealth>()->OnPlayerDeath.Add(this, &CharacterVisuals::PlayDeathEffect);
  // Adds the collision handler if the body has none, so OnDisabled can fetch it with a plain
  // GetComponent.
  CharacterCollisionHandler::AddCollisionHandlerIfThereIsntOne(*Object())->OnCollidedWithLevel.Add(
      this, &CharacterVisuals::OnPlayerImpact);
  PlayerScoreTracker::OnPlayerPerformedTrick.Add(this, &CharacterVisuals::PlayerPerformedTrick);
  PlayerCharacter::OnPlayerSwiped.Add(this, &CharacterVisuals::PlayerSwipe);
  PlayerCharacter::OnPlayerEnteredMarket.Add(this, &CharacterVisuals::OnMarketEnter);
}

void CharacterVisuals::OnDisabled() {
  targetPlayer->OnJumped.RemoveAll(this);
  GetComponent<CharacterHealth>()->OnPlayerDeath.RemoveAll(this);
  GetComponent<CharacterCollisionHandler>()->OnCollidedWithLevel.RemoveAll(this);
  PlayerScoreTracker::OnPlayerPerformedTrick.RemoveAll(this);
  PlayerCharacter::OnPlayerSwiped.RemoveAll(this);
  PlayerCharacter::OnPlayerEnteredMarket.RemoveAll(this);
  // A flash or a coloured outline may still be showing, so the model gets its recorded look back
  // before the component goes quiet.
  OnMarketEnter();
  // OnEnabled makes a new set, so nothing is kept for the next time.
  if (effects) effects->Dismiss();
}

void CharacterVisuals::OnStart() {
  const GroundStatus& ground = targetPlayer->GetGroundStatus();
  if (deformer) deformer->SendColl(chargeSquish, ground.groundHitPoint, ground.groundNormal);
  StartRolling();
}

void CharacterVisuals::OnFrame() {
  if (deformer) UpdateDeformer();
  if (materials.HasOutline()) UpdateOutline();
  // A body at rest has no direction to look along, so the model keeps its last rotation.
  if (const Vector3 velocity = targetPlayer->GetVelocity();
      lockVisualRotationToVelocity && !IsZero(velocity)) {
    visualObject->SetRotation(LookRotation(velocity));
  }
  UpdateState();
  effects->Follow(Object()->Position(), Bottom());
  effects->speedTrail->SetPlaying(targetPlayer->IsAtSpeedLinesSpeed());
  UpdateGroundTrail();
}

void CharacterVisuals::StartRolling() {
  currentState = VisualState::Rolling;
  effects->chargeParticles->Stop();
  // When the body is its own visual object, clearing the local position would move the body
  // itself, not just its model.
  if (visualObject.Get() == Object()) return;
  visualObject->SetLocalPosition({});
  if (!lockVisualRotationToVelocity) visualObject->SetLocalRotation({});
}

void CharacterVisuals::UpdateState() {
  // Returns while the state agrees with the movement, so the charge particles are started or
  // stopped only on the frame in which charging begins or ends.
  if (targetPlayer->IsCharging() == (currentState == VisualState::Squished)) return;
  if (currentState == VisualState::Squished) return StartRolling();
  currentState = VisualState::Squished;
  effects->chargeParticles->SetPlaying(true);
}

void CharacterVisuals::UpdateDeformer() {
  const GroundStatus& ground = targetPlayer->GetGroundStatus();
  const WallStickStatus& wall = targetPlayer->GetWallStickData();
  const bool isCharging = targetPlayer->IsCharging();
  // The flight stretch is only for a charge held in the air. Ground, wall or a vehicle sends the
  // influence back towards zero.
  if (isCharging && !ground.grounded && !wall.isWallRiding &&
      !targetPlayer->HasVehicleReference()) {
    const float angle = AngleBetween(kForward, targetPlayer->GetVelocity()) * kDegreesToRadians;
    deformer->SetFlyStatus(true, Lerp(kFlyTilt * angle, 1.0f, Time::Delta()));
  } else {
    deformer->SetFlyStatus(false, 0);
  }

  // The probe's point is up to a step old, which at speed is more than the ball is wide.
  const auto touching = [&](const Vector3& point, const Vector3& normal) {
    const Vector3 center = Object()->Position();
    return center - normal * glm::dot(center - point, normal);
  };
  // Ground wins over a wall when both are touched. Both branches run every frame of contact, which
  // the easing in the deformer needs.
  if (ground.grounded) {
    deformer->SendColl(isCharging ? chargeSquish : groundSquish,
                       touching(ground.groundHitPoint, ground.groundNormal), ground.groundNormal);
  } else if (wall.isWallRiding) {
    deformer->SendColl(wallSquish, touching(wall.hitPoint, wall.wallNormal), wall.wallNormal);
  } else if (!isCharging) {
    // A charge in the air reaches none of these branches, so the deformer keeps its last squash
    // until contact returns or the charge ends.
    deformer->ClearSquish();
  }
}

void CharacterVisuals::AimOutline(const Color& color, float widthFactor) {
  targetColor = color;
  targetWidth = widthFactor;
}

void CharacterVisuals::UpdateOutline() {
  // Being carried comes first and then a wall ride, and both override a hit that is still showing.
  // Charge, ground and the default colour wait until damageTime has passed since hitTime.
  const bool isCarried = targetPlayer->HasVehicleReference() || targetPlayer->IsInMount();
  if (isCarried) {
    AimOutline(mountColor, kBold);
  } else if (targetPlayer->GetWallStickData().isWallRiding) {
    AimOutline(wallRideColor, kBold);
  } else if (Time::Now() - hitTime >= damageTime) {
    if (targetPlayer->IsCharging()) {
      AimOutline(chargeColor, kBold);
    } else if (targetPlayer->GetGroundStatus().grounded) {
      // Ground contact shares damageColor with the hit, so a hit taken while rolling on the ground
      // leaves the outline's colour as it was.
      AimOutline(damageColor, kBold);
    } else {
      AimOutline(materials.DefaultOutlineColor(), 1);
    }
  }

  if (isCarried) {
    CharacterEffects::ShowTrail(*effects->onMountTrailEffect, Bottom());
  } else {
    effects->onMountTrailEffect->SetActive(false);
  }
  // The trail lasts as long as its colour is the target. AirTimeEffect switches it on, and the
  // first state that aims at another colour ends it here.
  if (!IsZero(targetColor - airTimeColor)) effects->airTimeTrailEffect->SetActive(false);
  // Writes to every material only when the colour changes. The width is not compared, so a new
  // width needs a new colour to take effect.
  if (std::exchange(currentColor, targetColor) != targetColor) {
    materials.SetOutline(targetColor, targetWidth);
  }
}

void CharacterVisuals::UpdateGroundTrail() {
  const GroundStatus& ground = targetPlayer->GetGroundStatus();
  const WallStickStatus& wall = targetPlayer->GetWallStickData();
  ParticleSystem& trail = *effects->trailEffect;
  // Position, colour and rate are set only during contact. In the air the emitter stays where it
  // was and merely stops, so particles already left behind are not dragged along.
  if (ground.grounded || wall.isWallRiding) {
    const float speed = targetPlayer->GetCurrentSpeed();
    trail.Object()->SetPosition((ground.grounded ? ground.groundHitPoint : wall.hitPoint) +
                                kTrailLead);
    trail.Object()->SetRotation(
        FromToRotation(kUp, ground.grounded ? ground.groundNormal : wall.wallNormal));
    trail.settings.color.assign(1, ground.grounded ? damageColor : wallRideColor);
    // The rate grows with speed up to a ceiling. With the default limits of 30 and 40, a speed of
    // 15 gives 0.5 * 40 = 20 particles a second, and 60 still gives 40.
    trail.settings.rate =
        Clamp01(speed / effectsDef->maxReferenceSpeed) * effectsDef->maxTrailEmission;
  }
  trail.SetPlaying(ground.grounded || wall.isWallRiding);
  effects->wallRideCharacterEffect->SetPlaying(wall.isWallRiding);
}

void CharacterVisuals::PlayerPerformedTrick(PlayerTrickTypes type, float, int) {
  if (type == PlayerTrickTypes::AirTime) AirTimeEffect();
  if (type == PlayerTrickTypes::GreatJump) {
    CharacterEffects::PlayAt(*effects->greatJumpEffect, Object()->Position());
  }
}

void CharacterVisuals::AirTimeEffect() {
  // Dates the hit back so that only kAirTimeHold of it remains. With a damageTime of 0.7 the hit
  // counts as 0.6 seconds old, and the colour is held for another 0.1 seconds.
  hitTime = Time::Now() - (damageTime - kAirTimeHold);
  AimOutline(airTimeColor, kBold);
  CharacterEffects::ShowTrail(*effects->airTimeTrailEffect, Bottom());
}

// A jumpPercentage of exactly 0.5 already gets the large burst. The burst points along the
// ground's normal, or straight up if the body has left the ground by now.
void CharacterVisuals::OnJump(float jumpPercentage) {
  const GroundStatus& ground = targetPlayer->GetGroundStatus();
  CharacterEffects::PlayAt(
      jumpPercentage >= kBigJump ? *effects->jumpEffect : *effects->jumpEffectSmall, Bottom(),
      LookRotation(ground.grounded ? ground.groundNormal : kUp));
}

void CharacterVisuals::JumpEffect() {
  // Can be called from outside while no effects have been made.
  if (!effects) return;
  CharacterEffects::PlayAt(*effects->jumpEffectOnGround, Bottom());
  effects->onJumpCharacterEffect->Play();
}

void CharacterVisuals::PlayerSwipe(Vector2 swipeDelta, float /*gestureTime*/) {
  // An empty swipe has no direction from which to build a rotation.
  if (IsZero(swipeDelta)) return;
  effects->swipeEffectRoot->SetPosition(Object()->Position());
  // The swipe's vertical axis on the screen becomes depth in the world, so an upward swipe of (0,
  // 1) points the effect along positive z.
  effects->swipeEffectRoot->SetRotation(LookRotation({swipeDelta.x, 0, swipeDelta.y}, kSwipeUp));
  if (effects->swipeEffectParticles) effects->swipeEffectParticles->Play();
  SoundEffectPlayer::PlaySoundOnObject(effects->swipeEffectRoot);
}

void CharacterVisuals::OnPlayerImpact(const Collision& collision) {
  // Needs a collision with at least one contact; only the first is used.
  const ContactPoint& contact = collision.contacts.front();
  // Every impact nudges the camera in proportion to its speed, and the camera limits the push. The
  // burst needs more than kHardLanding, so at exactly 7 there is only the nudge.
  FollowPlayerCamera::JigglePlayerCamera(contact.normal * collision.ImpactSpeed());
  if (collision.ImpactSpeed() > kHardLanding) {
    CharacterEffects::PlayAt(*effects->impactEffect, contact.point, LookRotation(contact.normal));
  }
}

void CharacterVisuals::DamageEffect() {
  if (!effectsDef) return;
  // Starts the hold that keeps the hit colour on the outline. With the default damageTime it
  // outlasts the flash: the texture returns after 0.25 seconds, the outline is free again after
  // 0.7.
  hitTime = Time::Now();
  AimOutline(damageColor, kBold);
  materials.Flash(effectsDef->hitTexture, hitColor);
  After(kFlashTime, [this] { materials.RestoreLook(); });
}

void CharacterVisuals::OnMarketEnter() {
  materials.RestoreLook();
  materials.ResetOutline();
}

// The movement's own response has stopped the body already.
void CharacterVisuals::EnteredEntryPointResponse() {
  const float speed = targetPlayer->GetCurrentSpeed();
  FollowPlayerCamera::ShakePlayerCamera(std::min(speed * kEntryShakePerSpeed, 1.0f));
  SetShown(false);
}

void CharacterVisuals::SetShown(bool shown) {
  // Hides only the model and the swipe effect. When the body is its own visual object, this
  // switches off the whole body.
  visualObject->SetActive(shown);
  effects->swipeEffectRoot->SetActive(shown);
}

void CharacterVisuals::PlayDeathEffect() {
  FollowPlayerCamera::ShakePlayerCamera(kDeathShake);
  if (PlayerProfileHandler::GetPlayerProfile_FruitStats().GetTotalScrap() == 0) {
    effectsDef->deathEffect->SwitchOffChildren("Scrap");
  }
  // A separate instance, not one of the set in effects, so dismissing that set does not end it.
  Instantiate(effectsDef->deathEffect, Object()->Position());
}

}  // namespace tg
