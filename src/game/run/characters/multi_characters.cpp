/*
 * Defines two kinds of flock. The first spawns its whole ring at once and takes its templates in
 * turn. The second starts as a single body and, when that dies, breaks into a ring at the same
 * place, unless the character was killed outright. IsWhole decides whether its queries are
 * answered by the single body or passed on to FlockCharacter.
 */
#include "game/run/characters/multi_characters.h"

#include "game/run/character_health.h"
#include "game/run/movement_config.h"

namespace tg {

REGISTER_ASSET(MultiRollingCharacterDefinition);
REGISTER_ASSET(MultiInOneRollingCharacterDefinition);

void MultiRollingCharacterDefinition::Describe(Fields& fields) {
  CharacterDefinition::Describe(fields);
  FIELD(rollingCharacterTemplates);
  REQUIRED_FIELD(movementConfig);
  FIELD(numberOfCharactersToSpawn);
  FIELD(distanceToSpawnApart);
  // SpawnFlock takes the body's index modulo the number of templates, so an empty list would
  // divide by zero.
  if (rollingCharacterTemplates.empty() || numberOfCharactersToSpawn < 1) {
    fields.Error("needs at least one template and one body");
  }
}

std::unique_ptr<Character> MultiRollingCharacterDefinition::CreateCharacter() const {
  return Create<MultiRollingCharacter>();
}

// The pull grows by 40 a second, so it reaches this limit after one second, and half of it is
// applied.
MultiRollingCharacter::MultiRollingCharacter()
    : FlockCharacter({.maxPull = 40, .pullShare = 0.5f, .settlesEveryBody = true}) {}

void MultiRollingCharacter::Initialize(const CharacterDefinition* _definition) {
  definition = Expect<MultiRollingCharacterDefinition>(_definition);
}

void MultiRollingCharacter::SpawnCharacter(Vector3 startPosition) {
  if (!CanSpawn()) return;
  SpawnFlock(definition->GetTemplates(), definition->GetMovementConfig(),
             GetCharacterSpawnPoints(startPosition));
}

CharacterMeshes MultiRollingCharacter::GetPlayerMeshes() const {
  CharacterMeshes meshes;
  for (int i = 0; i < definition->GetNumberOfCharacters(); ++i) {
    const BodyTemplate source = definition->GetRollingCharacterTemplate(i);
    for (ModelInfo& part : meshes.emplace_back(PartsOf(source))) {
      // Replaces the offset from PartsOf, so all parts of one body share the position of its
      // prototype.
      part.positionalOffest = source->Prototype()->Position();
    }
  }
  return meshes;
}

std::vector<Vector3> MultiRollingCharacter::GetCharacterSpawnPoints(Vector3 startingPoint) const {
  // The distance is the ring's radius, not the gap between neighbours: with 2 metres and five
  // bodies, the outer four stand about 2.83 apart.
  return SpawnRing(startingPoint, definition->GetNumberOfCharacters(),
                   definition->GetDistanceToSpawnApart());
}

void MultiInOneRollingCharacterDefinition::Describe(Fields& fields) {
  CharacterDefinition::Describe(fields);
  REQUIRED_FIELD(singleCharacterTemplate);
  REQUIRED_FIELD(singleCharacterMovementConfig);
  REQUIRED_FIELD(multiCharacterTemplate);
  REQUIRED_FIELD(multiCharacterMovementConfig);
  FIELD(numberOfCharactersToSpawnOnBreak);
  FIELD(distanceToSpawnApart);
  // One is allowed, and the break then leaves a single body at the centre.
  if (numberOfCharactersToSpawnOnBreak < 1) fields.Error("needs at least one body after the break");
}

std::unique_ptr<Character> MultiInOneRollingCharacterDefinition::CreateCharacter() const {
  return Create<MultiInOneRollingCharacter>();
}

// The limit is reached after 0.875 seconds and applied in full. The others keep the velocity they
// had when they were frozen, and the rider is not marked as held.
MultiInOneRollingCharacter::MultiInOneRollingCharacter()
    : FlockCharacter({.maxPull = 35, .pullShare = 1, .settlesEveryBody = false}) {}

void MultiInOneRollingCharacter::Initialize(const CharacterDefinition* _definition) {
  definition = Expect<MultiInOneRollingCharacterDefinition>(_definition);
}

void MultiInOneRollingCharacter::SpawnCharacter(Vector3 startPosition) {
  if (!CanSpawn()) return;
  singleRollingCharacter =
      SpawnLeadBody(definition->GetSingleCharacterTemplate(),
                    definition->GetSingleCharacterMovementConfig(), startPosition);
  // This is the class's own handler for the single body. The bodies of the ring report to the one
  // in FlockCharacter, which SpawnFlock subscribes.
  singleRollingCharacter->GetHealth().OnPlayerDeath.Add(
      this, &MultiInOneRollingCharacter::SingleCharacterDied);
}

void MultiInOneRollingCharacter::SingleCharacterDied() {
  hasBrokenIntoMulti = true;
  // The dying body is still present during its event, so its position can be read. It becomes the
  // centre of the ring, and the character's position from then on.
  averagedPosition = singleRollingCharacter->GetPosition();
  // After a kill no flock is spawned, and the list of its bodies stays empty.
  wasKilled ? PlayerDied() : SpawnMultipleCharacters();
}

void MultiInOneRollingCharacter::SpawnMultipleCharacters() {
  const BodyTemplate source = definition->GetMultiCharacterTemplate();
  // The span points at a local variable, which is enough because SpawnFlock uses the templates
  // only during the call.
  SpawnFlock({&source, 1}, definition->GetMultiCharacterMovementConfig(),
             SpawnRing(averagedPosition, definition->GetNumberOfCharactersOnBreak(),
                       definition->GetDistanceToSpawnApart()));
}

void MultiInOneRollingCharacter::CharacterUpdate() {
  // Before the break there is nothing to steer, since the single body updates itself as a
  // component.
  if (hasBrokenIntoMulti) MultiCharacterUpdate();
}

RollingMovement* MultiInOneRollingCharacter::GetLeadBody() const {
  return IsWhole() ? singleRollingCharacter.Get() : FlockCharacter::GetLeadBody();
}

std::span<const Ref<RollingMovement>> MultiInOneRollingCharacter::GetBodies() const {
  // A span over the member itself, so it must not outlive the character. One taken before the
  // break does not show the new bodies.
  if (IsWhole()) return {&singleRollingCharacter, 1};
  return FlockCharacter::GetBodies();
}

CharacterHealthInfo MultiInOneRollingCharacter::GetCharacterHealthInfo() const {
  if (!IsWhole()) return FlockCharacter::GetCharacterHealthInfo();
  CharacterHealthInfo info = singleRollingCharacter->GetHealthInfo();
  // The flock is still to come as a further phase. After the break the index is left at its
  // default of 0.
  info.healthBarIndex = 1;
  return info;
}

Vector3 MultiInOneRollingCharacter::GetPlayerPosition() const {
  return IsWhole() ? singleRollingCharacter->GetPosition() : averagedPosition;
}

CharacterMeshes MultiInOneRollingCharacter::GetPlayerMeshes() const {
  // Shows the whole body only, as one list of parts; the bodies of the break are not included.
  return {PartsOf(definition->GetSingleCharacterTemplate())};
}

}  // namespace tg
