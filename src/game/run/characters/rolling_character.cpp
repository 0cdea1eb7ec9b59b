/*
 * Builds the behaviour shared by the characters on two virtual methods, GetLeadBody and GetBodies,
 * which the derived classes supply. Commands fan out over GetBodies and skip empty references,
 * while queries fall back to a default value when there is no lead. To spawn, a derived class
 * checks CanSpawn, calls SpawnLeadBody and then attaches its own handler for the body's death.
 */
#include "game/run/characters/rolling_character.h"

#include "engine/render/mesh_renderer.h"
#include "game/run/character_health.h"

namespace tg {

// The definition is null until Initialize has run, and stays null if Expect met one of the wrong
// type. Callers must stop on false, because they dereference the definition next.
bool RollingCharacter::CanSpawn() const {
  if (!GetDefinition()) LogError("Not fully initialized!");
  return GetDefinition() != nullptr;
}

RollingMovement* RollingCharacter::SpawnBody(BodyTemplate source, const MovementConfig* config,
                                             Vector3 position) {
  // The prototype's own rotation is passed on, so a body starts with the tilt its template was
  // given.
  RollingMovement* body = Instantiate(source, position, source->Prototype()->LocalRotation());
  body->InitializeMovement(config);
  return body;
}

// A body made by SpawnBody alone does not report its jumps and injuries to the character. Death is
// left to the caller, since it may end the character or bring on another body.
RollingMovement* RollingCharacter::SpawnLeadBody(BodyTemplate source, const MovementConfig* config,
                                                 Vector3 position) {
  RollingMovement* body = SpawnBody(source, config, position);
  body->OnJumped.Add(this, &Character::PlayerJumped);
  body->GetHealth().OnPlayerDamaged.Add(this, &RollingCharacter::CharacterHurt);
  return body;
}

// Reads the template's prototype and not a spawned body, so it works before anything has been
// spawned.
std::vector<ModelInfo> RollingCharacter::PartsOf(BodyTemplate source) {
  std::vector<ModelInfo> parts;
  for (const auto* part : source->Prototype()->GetComponentsInChildren<MeshRenderer>()) {
    parts.push_back({part, part->Object()->Position()});
  }
  return parts;
}

int RollingCharacter::CountLivingBodies() const {
  int count = 0;
  ForEachLivingBody([&](RollingMovement&) { ++count; });
  return count;
}

CharacterHealthInfo RollingCharacter::GetCharacterHealthInfo() const {
  const RollingMovement* lead = GetLeadBody();
  return lead ? lead->GetHealthInfo() : CharacterHealthInfo{};
}

Vector3 RollingCharacter::GetPlayerVelocity() const {
  const RollingMovement* lead = GetLeadBody();
  return lead ? lead->GetVelocity() : Vector3(0);
}

// Without a lead the answer is the origin, which looks like a real position; IsThereACharacter
// tells the two apart.
Vector3 RollingCharacter::GetPlayerPosition() const {
  const RollingMovement* lead = GetLeadBody();
  return lead ? lead->GetPosition() : Vector3(0);
}

GroundStatus RollingCharacter::GetPlayerGroundStatus() const {
  const RollingMovement* lead = GetLeadBody();
  return lead ? lead->GetGroundStatus() : GroundStatus{};
}

WallStickStatus RollingCharacter::GetPlayerWallStickStatus() const {
  const RollingMovement* lead = GetLeadBody();
  return lead ? lead->GetWallStickData() : WallStickStatus{};
}

bool RollingCharacter::IsAtSpeedLinesSpeed() const {
  const RollingMovement* lead = GetLeadBody();
  return lead && lead->IsAtSpeedLinesSpeed();
}

std::vector<Vector3> RollingCharacter::GetCharacterSpawnPoints(Vector3 startingPoint) const {
  return {startingPoint};
}

// Unlike the queries above, this has no fallback: a valid definition must have been set first.
float RollingCharacter::GetScreenShakeIntensityMultiplier() const {
  return GetDefinition()->GetScreenShakeIntensityMultiplier();
}

float RollingCharacter::GetScreenJiggleIntesityMultiplier() const {
  return GetDefinition()->GetScreenJiggleIntensityMultiplier();
}

void RollingCharacter::KillCharacter() {
  // Set before the kills, because a death handler may run during Kill and must already see the
  // flag. Otherwise the two-in-one would answer the death with its next body.
  wasKilled = true;
  ForEachLivingBody([](RollingMovement& body) { body.GetHealth().Kill(); });
}

void RollingCharacter::PlayerSwipe(Vector2 currentSwipeDelta, float gestureTime) {
  ForEachLivingBody(
      [&](RollingMovement& body) { body.PlayerSwipe(currentSwipeDelta, gestureTime); });
}

void RollingCharacter::PlayerActionRelease() {
  ForEachLivingBody(std::mem_fn(&RollingMovement::PlayerActionRelease));
}

void RollingCharacter::PlayerActionHold() {
  ForEachLivingBody(std::mem_fn(&RollingMovement::PlayerActionHold));
}

void RollingCharacter::PlayerActionCancel() {
  ForEachLivingBody(std::mem_fn(&RollingMovement::PlayerActionCancel));
}

void RollingCharacter::ApplyImpluse(Vector3 forceVector) {
  ForEachLivingBody([&](RollingMovement& body) { body.ApplyImpluse(forceVector); });
}

}  // namespace tg
