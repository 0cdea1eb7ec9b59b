// The characters that roll one body at a time: the standard one, and the two-in-one, whose bodies
// follow each other like lives.
#pragma once

#include "game/run/characters/rolling_character.h"

namespace tg {

class StandardRollingCharacterDefinition : public CharacterDefinition {
 public:
  std::unique_ptr<Character> CreateCharacter() const override;
  BodyTemplate GetRollingCharacterTemplate() const { return rollingCharacterTemplate; }
  const MovementConfig* GetMovementConfig() const { return movementConfig; }

  void Describe(Fields& fields) override;

 private:
  BodyTemplate rollingCharacterTemplate;
  const MovementConfig* movementConfig = nullptr;
};

class TwoInOneRollingCharacterDefinition : public CharacterDefinition {
 public:
  // Each entry carries its own movement config, so successive bodies can handle differently. The
  // order of the entries is the order in which they are spawned.
  struct CharacterSpawn {
    BodyTemplate characterTemplate;
    const MovementConfig* movementConfig = nullptr;

    void Describe(Fields& fields);
  };

  std::unique_ptr<Character> CreateCharacter() const override;
  // An index outside the list throws std::out_of_range; it does not wrap as in the multi's
  // definition.
  BodyTemplate GetCharacterTemplate(int characterIndex) const {
    return characters.at(characterIndex).characterTemplate;
  }
  const MovementConfig* GetCharacterMovementConfig(int characterIndex) const {
    return characters.at(characterIndex).movementConfig;
  }
  int GetNumberOfCharacters() const { return static_cast<int>(characters.size()); }

  void Describe(Fields& fields) override;

 private:
  std::vector<CharacterSpawn> characters;
};

// Answers both of RollingCharacter's questions, who leads and who is there, from one reference.
class SingleBodyCharacter : public RollingCharacter {
 public:
  RollingMovement* GetLeadBody() const override { return currentCharacter; }
  // The span has length 1 even when the reference is empty, so whoever walks it must test the
  // element, as ForEachLivingBody does. It views the member itself and shows the new body after a
  // replacement.
  std::span<const Ref<RollingMovement>> GetBodies() const override {
    return {&currentCharacter, 1};
  }

 protected:
  Ref<RollingMovement> currentCharacter;
};

class StandardRollingCharacter : public SingleBodyCharacter {
 public:
  void Initialize(const CharacterDefinition* _definition) override;
  void SpawnCharacter(Vector3 startPosition) override;
  CharacterMeshes GetPlayerMeshes() const override;
  const CharacterDefinition* GetDefinition() const override { return definition; }

 private:
  const StandardRollingCharacterDefinition* definition = nullptr;
};

// Not limited to two bodies: it spawns as many as the definition has entries.
class TwoInOneRollingCharacter : public SingleBodyCharacter {
 public:
  void Initialize(const CharacterDefinition* _definition) override;
  void SpawnCharacter(Vector3 startPosition) override;
  CharacterHealthInfo GetCharacterHealthInfo() const override;
  CharacterMeshes GetPlayerMeshes() const override;
  void CharacterUpdate() override;
  const CharacterDefinition* GetDefinition() const override { return definition; }

 private:
  void SpawnTwoInOneCharacter(Vector3 position);
  void CurrentCharacterDied();
  // Leaves out the current body: with three entries and the second one rolling, this is 3 - 2 = 1.
  // The definition must be set.
  int BodiesToCome() const { return definition->GetNumberOfCharacters() - workingCharacterIndex; }

  const TwoInOneRollingCharacterDefinition* definition = nullptr;
  int workingCharacterIndex = 0;  // The next entry to create.
  // Kept up to date by CharacterUpdate while there is a body; until the first such update it is
  // the origin.
  Vector3 cachedPosition{0};
};

}  // namespace tg
