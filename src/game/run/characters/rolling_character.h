// What all four kinds of character do alike: gestures go to every living body, and the lead body
// answers the questions.
#pragma once

#include "game/run/characters/character.h"
#include "game/run/rolling_movement.h"

namespace tg {

using BodyTemplate = TemplateOf<RollingMovement>;

class RollingCharacter : public Character {
 public:
  CharacterHealthInfo GetCharacterHealthInfo() const override;
  Vector3 GetPlayerVelocity() const override;
  void KillCharacter() override;
  bool IsThereACharacter() const override { return CountLivingBodies() > 0; }
  Vector3 GetPlayerPosition() const override;
  std::vector<Vector3> GetCharacterSpawnPoints(Vector3 startingPoint) const override;
  GroundStatus GetPlayerGroundStatus() const override;
  WallStickStatus GetPlayerWallStickStatus() const override;
  float GetScreenShakeIntensityMultiplier() const override;
  float GetScreenJiggleIntesityMultiplier() const override;
  bool IsAtSpeedLinesSpeed() const override;
  void PlayerSwipe(Vector2 currentSwipeDelta, float gestureTime) override;
  void PlayerActionRelease() override;
  void PlayerActionHold() override;
  void PlayerActionCancel() override;
  void ApplyImpluse(Vector3 forceVector) override;

 protected:
  template <class Definition>
  static const Definition* Expect(const CharacterDefinition* definition) {
    const auto* own = dynamic_cast<const Definition*>(definition);
    if (!own) LogError("Invalid Definition");
    return own;
  }
  // Logs an error if there is no definition to spawn from.
  bool CanSpawn() const;

  static RollingMovement* SpawnBody(BodyTemplate source, const MovementConfig* config,
                                    Vector3 position);
  // A body whose jumps and injuries are the character's.
  RollingMovement* SpawnLeadBody(BodyTemplate source, const MovementConfig* config,
                                 Vector3 position);
  static std::vector<ModelInfo> PartsOf(BodyTemplate source);

  void CharacterHurt(float damage) { PlayerHurt(damage); }
  int CountLivingBodies() const;
  template <class Visit>
  void ForEachLivingBody(Visit visit) const {
    for (RollingMovement* body : GetBodies()) {
      if (body) visit(*body);
    }
  }

  bool wasKilled = false;  // Killed outright, so that no further body follows.
};

}  // namespace tg
