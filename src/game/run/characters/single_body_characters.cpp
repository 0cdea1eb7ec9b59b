/*
 * Creates the characters that have one current body, and decides what follows that body's death. A
 * definition makes its character, Initialize stores the definition once its type is checked, and
 * SpawnCharacter builds a body from it. In the standard character a death goes straight to
 * PlayerDied; in the two-in-one it leads back into SpawnCharacter until the entries run out.
 */
#include "game/run/characters/single_body_characters.h"

#include "game/run/character_health.h"
#include "game/run/movement_config.h"

namespace tg {

REGISTER_ASSET(StandardRollingCharacterDefinition);
REGISTER_ASSET(TwoInOneRollingCharacterDefinition);

void StandardRollingCharacterDefinition::Describe(Fields& fields) {
  CharacterDefinition::Describe(fields);
  REQUIRED_FIELD(rollingCharacterTemplate);
  REQUIRED_FIELD(movementConfig);
}

std::unique_ptr<Character> StandardRollingCharacterDefinition::CreateCharacter() const {
  return Create<StandardRollingCharacter>();
}

void StandardRollingCharacter::Initialize(const CharacterDefinition* _definition) {
  definition = Expect<StandardRollingCharacterDefinition>(_definition);
}

void StandardRollingCharacter::SpawnCharacter(Vector3 startPosition) {
  if (!CanSpawn()) return;
  currentCharacter = SpawnLeadBody(definition->GetRollingCharacterTemplate(),
                                   definition->GetMovementConfig(), startPosition);
  currentCharacter->GetHealth().OnPlayerDeath.Add(this, &Character::PlayerDied);
}

CharacterMeshes StandardRollingCharacter::GetPlayerMeshes() const {
  return {PartsOf(definition->GetRollingCharacterTemplate())};
}

void TwoInOneRollingCharacterDefinition::CharacterSpawn::Describe(Fields& fields) {
  REQUIRED_FIELD(characterTemplate);
  REQUIRED_FIELD(movementConfig);
}

void TwoInOneRollingCharacterDefinition::Describe(Fields& fields) {
  CharacterDefinition::Describe(fields);
  FIELD(characters);
  // GetPlayerMeshes asks for entry 0 unconditionally, and the checked lookup would throw on an
  // empty list.
  if (characters.empty()) fields.Error("needs at least one entry in 'characters'");
}

std::unique_ptr<Character> TwoInOneRollingCharacterDefinition::CreateCharacter() const {
  return Create<TwoInOneRollingCharacter>();
}

void TwoInOneRollingCharacter::Initialize(const CharacterDefinition* _definition) {
  definition = Expect<TwoInOneRollingCharacterDefinition>(_definition);
}

void TwoInOneRollingCharacter::SpawnCharacter(Vector3 startPosition) {
  if (CanSpawn()) SpawnTwoInOneCharacter(startPosition);
}

void TwoInOneRollingCharacter::SpawnTwoInOneCharacter(Vector3 position) {
  // With two entries, the first call spawns entry 0 and the first death spawns entry 1. The second
  // death finds none to come and ends the character, as does any death after KillCharacter.
  if (wasKilled || BodiesToCome() == 0) return PlayerDied();
  const int index = workingCharacterIndex++;
  currentCharacter = SpawnLeadBody(definition->GetCharacterTemplate(index),
                                   definition->GetCharacterMovementConfig(index), position);
  currentCharacter->GetHealth().OnPlayerDeath.Add(this,
                                                  &TwoInOneRollingCharacter::CurrentCharacterDied);
}

// The next body starts where the last one died. If that body's reference is already empty, the
// position from the latest CharacterUpdate stands in.
void TwoInOneRollingCharacter::CurrentCharacterDied() {
  SpawnCharacter(currentCharacter ? currentCharacter->GetPosition() : cachedPosition);
}

void TwoInOneRollingCharacter::CharacterUpdate() {
  if (currentCharacter) cachedPosition = currentCharacter->GetPosition();
}

CharacterHealthInfo TwoInOneRollingCharacter::GetCharacterHealthInfo() const {
  CharacterHealthInfo info = RollingCharacter::GetCharacterHealthInfo();
  // Counts the bodies waiting behind the current one: with two entries the index is 1 for the
  // first body and 0 for the last.
  if (currentCharacter) info.healthBarIndex = BodiesToCome();
  return info;
}

CharacterMeshes TwoInOneRollingCharacter::GetPlayerMeshes() const {
  return {PartsOf(definition->GetCharacterTemplate(0))};
}

}  // namespace tg
