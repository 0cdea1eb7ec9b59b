// The two characters that roll as a flock: the multi from the start, the multi-in-one once its
// single body has run out of health.
#pragma once

#include "game/run/characters/flock_character.h"

namespace tg {

class MultiRollingCharacterDefinition : public CharacterDefinition {
 public:
  std::unique_ptr<Character> CreateCharacter() const override;
  std::span<const BodyTemplate> GetTemplates() const { return rollingCharacterTemplates; }
  // The index wraps round the list, so a flock may outnumber its templates: with two templates,
  // indices 0, 1 and 2 give the first, the second and the first again. The list must not be empty,
  // since the remainder is taken by its size, and the index must not be negative, since it is
  // converted to the unsigned size type.
  BodyTemplate GetRollingCharacterTemplate(int index) const {
    return rollingCharacterTemplates[index % rollingCharacterTemplates.size()];
  }
  const MovementConfig* GetMovementConfig() const { return movementConfig; }
  int GetNumberOfCharacters() const { return numberOfCharactersToSpawn; }
  float GetDistanceToSpawnApart() const { return distanceToSpawnApart; }

  void Describe(Fields& fields) override;

 private:
  std::vector<BodyTemplate> rollingCharacterTemplates;
  const MovementConfig* movementConfig = nullptr;
  int numberOfCharactersToSpawn = 3;
  float distanceToSpawnApart = 2;  // Metres.
};

// Gives each of the two phases its own template and movement config. The multi phase has a single
// template, so its getter takes no index.
class MultiInOneRollingCharacterDefinition : public CharacterDefinition {
 public:
  std::unique_ptr<Character> CreateCharacter() const override;
  BodyTemplate GetSingleCharacterTemplate() const { return singleCharacterTemplate; }
  BodyTemplate GetMultiCharacterTemplate() const { return multiCharacterTemplate; }
  const MovementConfig* GetSingleCharacterMovementConfig() const {
    return singleCharacterMovementConfig;
  }
  const MovementConfig* GetMultiCharacterMovementConfig() const {
    return multiCharacterMovementConfig;
  }
  int GetNumberOfCharactersOnBreak() const { return numberOfCharactersToSpawnOnBreak; }
  float GetDistanceToSpawnApart() const { return distanceToSpawnApart; }

  void Describe(Fields& fields) override;

 private:
  BodyTemplate singleCharacterTemplate;
  const MovementConfig* singleCharacterMovementConfig = nullptr;
  BodyTemplate multiCharacterTemplate;
  const MovementConfig* multiCharacterMovementConfig = nullptr;
  int numberOfCharactersToSpawnOnBreak = 0;
  float distanceToSpawnApart = 1;  // Metres.
};

class MultiRollingCharacter : public FlockCharacter {
 public:
  MultiRollingCharacter();

  void Initialize(const CharacterDefinition* _definition) override;
  void SpawnCharacter(Vector3 startPosition) override;
  CharacterMeshes GetPlayerMeshes() const override;
  std::vector<Vector3> GetCharacterSpawnPoints(Vector3 startingPoint) const override;
  const CharacterDefinition* GetDefinition() const override { return definition; }

 private:
  const MultiRollingCharacterDefinition* definition = nullptr;
};

// RollingCharacter sends gestures and kills through GetBodies and reads its answers from
// GetLeadBody, so the overrides of those two decide which bodies take part in either phase. Health
// and position have overrides of their own besides.
class MultiInOneRollingCharacter : public FlockCharacter {
 public:
  using MultiCharacterState = CharacterState;

  MultiInOneRollingCharacter();

  void Initialize(const CharacterDefinition* _definition) override;
  void SpawnCharacter(Vector3 startPosition) override;
  CharacterHealthInfo GetCharacterHealthInfo() const override;
  Vector3 GetPlayerPosition() const override;
  CharacterMeshes GetPlayerMeshes() const override;
  const CharacterDefinition* GetDefinition() const override { return definition; }
  RollingMovement* GetLeadBody() const override;
  std::span<const Ref<RollingMovement>> GetBodies() const override;
  void CharacterUpdate() override;

 private:
  // Also false before the first spawn, when the flag is unset but there is no single body yet. A
  // false result therefore does not prove that the break has happened; hasBrokenIntoMulti tells
  // that.
  bool IsWhole() const { return !hasBrokenIntoMulti && singleRollingCharacter; }
  void SingleCharacterDied();
  void SpawnMultipleCharacters();
  // The qualified name is needed: a plain CharacterUpdate() would dispatch to this class's own
  // override.
  void MultiCharacterUpdate() { FlockCharacter::CharacterUpdate(); }

  bool hasBrokenIntoMulti = false;
  const MultiInOneRollingCharacterDefinition* definition = nullptr;
  Ref<RollingMovement> singleRollingCharacter;
};

}  // namespace tg
