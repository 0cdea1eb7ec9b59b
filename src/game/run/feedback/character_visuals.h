// Shows what a rolling body is doing: outline colour, squash, trails, bursts and the hit flash.
#pragma once

#include "game/run/entry_point_effectable.h"
#include "game/run/feedback/character_materials.h"

namespace tg {

class CharacterEffects;
class CharacterEffectsDefinition;
class ColliderDeformer;
class RollingMovement;
enum class PlayerTrickTypes;

class CharacterVisuals : public Component, public IEntryPointEffectable {
 public:
  // Squished stands for charging and Rolling for everything else, including flight. UpdateState
  // follows the movement's charge and is the only way into Squished.
  enum class VisualState { Rolling, Squished };

  // Metres a second into a surface, above which a landing is seen and heard.
  static constexpr float kHardLanding = 7;

  void JumpEffect();
  void DamageEffect();
  void EnteredEntryPointResponse() override;
  void LeftEntryPointResponse() override { SetShown(true); }

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  // Targets for the deformer, which clamps them to the range 0 to 1. Charging on the ground
  // replaces groundSquish with the much stronger chargeSquish.
  static constexpr float groundSquish = 0.15f;
  static constexpr float wallSquish = 0.8f;
  static constexpr float chargeSquish = 0.7f;

  void ResolveVisualObject();
  void SetShown(bool shown);
  // The offset is in world axes and is not turned with the body, so the point stays underneath
  // while the ball rolls.
  Vector3 Bottom() const { return Object()->Position() + bottomOffset; }
  void StartRolling();
  void UpdateState();
  void UpdateDeformer();
  void UpdateOutline();
  void AimOutline(const Color& color, float widthFactor);
  void UpdateGroundTrail();

  void OnJump(float jumpPercentage);
  void PlayerPerformedTrick(PlayerTrickTypes type, float valueGained, int currentCombo);
  void AirTimeEffect();
  void PlayerSwipe(Vector2 swipeDelta, float gestureTime);
  void OnPlayerImpact(const Collision& collision);
  void OnMarketEnter();
  void PlayDeathEffect();

  Ref<SceneObject> visualObject;
  Vector3 bottomOffset{0, -0.25f, 0};
  // When set, the model faces along the velocity. When clear, its local rotation is reset each
  // time rolling starts.
  bool lockVisualRotationToVelocity = false;
  Color chargeColor{1, 0.45f, 0.16f, 1};
  // These colours also serve as states: the ground trail takes damageColor or wallRideColor, and
  // the air-time trail ends when the target is no longer airTimeColor, so that one should differ
  // from the rest.
  Color damageColor{0.88f, 0, 0, 1};
  Color hitColor{1, 0.9215f, 0.745f, 1};
  Color airTimeColor{1, 0.7058f, 0.1568f, 1};
  Color wallRideColor{0.7843f, 0.2901f, 0.8f, 1};
  Color mountColor{0.047f, 0.749f, 0.6392f, 1};
  float damageTime = 0.7f;  // Seconds for which the outline shows a hit.

  const CharacterEffectsDefinition* effectsDef = nullptr;
  Ref<RollingMovement> targetPlayer;
  Ref<ColliderDeformer> deformer;
  Ref<CharacterEffects> effects;
  CharacterMaterials materials;
  VisualState currentState = VisualState::Rolling;
  Color targetColor = kBlack;
  // The colour last written by UpdateOutline. It starts transparent, unlike the default colours
  // above, so the first target counts as a change and reaches the materials.
  Color currentColor{0};
  float targetWidth = 1;  // Times the default.
  // Minus infinity means no hit yet, so the test against damageTime passes from the first frame.
  float hitTime = -kInfinity;
};

}  // namespace tg
