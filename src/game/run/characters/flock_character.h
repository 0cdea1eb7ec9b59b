// A flock: several bodies steered as one and drawn towards their average point. One is in focus;
// when any boards a mount, the others are frozen in a ring around it until the ride ends.
#pragma once

#include "game/run/characters/rolling_character.h"

namespace tg {

class FlockCharacter : public RollingCharacter {
 public:
  enum class CharacterState { Rolling, InMount };

  CharacterHealthInfo GetCharacterHealthInfo() const override;
  Vector3 GetPlayerPosition() const override { return averagedPosition; }
  float GetScreenShakeIntensityMultiplier() const override;
  void CharacterUpdate() override;
  RollingMovement* GetLeadBody() const override;
  std::span<const Ref<RollingMovement>> GetBodies() const override { return characters; }

  void StartRolling() { currentState = CharacterState::Rolling; }

 protected:
  // How the other bodies join the one that rides.
  struct Boarding {
    float maxPull;  // Per second.
    float pullShare;
    bool settlesEveryBody;  // Stops the others' motion, and marks the rider as held too.
  };

  explicit FlockCharacter(const Boarding& boarding) : boarding(boarding) {}

  // The first point is the centre.
  static std::vector<Vector3> SpawnRing(Vector3 center, int count, float radius);
  // The templates are used in turn.
  void SpawnFlock(std::span<const BodyTemplate> templates, const MovementConfig* config,
                  const std::vector<Vector3>& points);

  Vector3 averagedPosition{0};
  bool areThereCharactersAlive = true;

 private:
  static constexpr float GROUP_DISTANCE = 15;  // Metres.
  static constexpr float ATTRACTION_FORCE = 30;
  static constexpr float FOCUS_CAMERA_WEIGHT = 2;

  void ListenForCharacterHealthEvents(int characterIndex);
  void SingleCharacterHurt(int characterIndex, float damage);
  void SingleCharacterDied();
  void CheckFocusedPlayer();
  void SwitchFocus(int newIndex);
  void RollingStateUpdate();
  void UpdateAveragedPosition(const RollingMovement& lead);
  void ApplyCharacterMagnatism();
  void StartInMount();
  void InMountStateUpdate();
  void EndRide();
  std::optional<int> FindRider() const;

  Boarding boarding;
  int focusedIndex = 0;
  std::vector<Ref<RollingMovement>> characters;
  float charactersCombinedMaxHealth = 1;
  float timeEnteredMount = 0;
  float timeExitedMount = -kInfinity;
  CharacterState currentState = CharacterState::Rolling;
};

}  // namespace tg
