// What a fruit becomes in a run: one or more rolling bodies that take the player's gestures and
// answer as one. A fruit's character definition decides the kind.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "game/run/body_status.h"

namespace tg {

class Character;
class CharacterEffectsDefinition;
class MeshRenderer;
class RollingMovement;
class SoundEffect;

// The sounds a character can make. The pointers are null until Describe has bound them, and the
// asset does not own what they point to.
class CharacterAudioDefinition : public Asset {
 public:
  void Describe(Fields& fields) override;

  const SoundEffect* roll = nullptr;
  const SoundEffect* wallRide = nullptr;
  const SoundEffect* land = nullptr;
  const SoundEffect* damaged = nullptr;
  const SoundEffect* charge = nullptr;
  const SoundEffect* death = nullptr;
  const SoundEffect* inAir = nullptr;
  const SoundEffect* trickMultiplier = nullptr;
  const SoundEffect* lowHealthAlert = nullptr;
  const SoundEffect* voiceExcited = nullptr;
  const SoundEffect* jumpHigh = nullptr;
  const SoundEffect* jumpMed = nullptr;
  const SoundEffect* jumpLow = nullptr;
  const SoundEffect* fruitPicked = nullptr;
  const SoundEffect* trickComplete = nullptr;
};

// The read-only asset from which a live character is made. A new kind derives from it, extends
// Describe and returns Create with its own character class from CreateCharacter.
class CharacterDefinition : public Asset {
 public:
  // Each call makes a fresh character, which the caller owns.
  virtual std::unique_ptr<Character> CreateCharacter() const = 0;

  const CharacterEffectsDefinition* GetEffectsDefinition() const { return effectsDefinition; }
  const CharacterAudioDefinition* GetAudioDefinition() const { return audioDefinition; }
  float GetScreenShakeIntensityMultiplier() const { return screenShakeIntensityMultiplier; }
  float GetScreenJiggleIntensityMultiplier() const { return screenJiggleIntensityMultiplier; }

  void Describe(Fields& fields) override;

 protected:
  // Kind must have a default constructor and derive from Character. The character is initialized
  // before it is handed out, so spawning can count on its definition. It receives this asset as a
  // plain pointer, so the asset must outlive any character that keeps it.
  template <class Kind>
  std::unique_ptr<Character> Create() const {
    auto character = std::make_unique<Kind>();
    character->Initialize(this);
    return character;
  }

 private:
  const CharacterEffectsDefinition* effectsDefinition = nullptr;
  const CharacterAudioDefinition* audioDefinition = nullptr;
  float screenShakeIntensityMultiplier = 1;
  float screenJiggleIntensityMultiplier = 1;
};

// One mesh part of a body template.
struct ModelInfo {
  const MeshRenderer* meshFilter = nullptr;
  // A flock of several templates overwrites this with the position of the body's prototype.
  Vector3 positionalOffest{0};
};

// One list of parts for each body.
using CharacterMeshes = std::vector<std::vector<ModelInfo>>;

// The order of calls is Initialize, SpawnCharacter, then CharacterUpdate for as long as the run
// lasts. Bodies can die between any two calls, so callers must be ready for a null lead and for
// empty entries among the bodies.
class Character : public Tracked {
 public:
  Event<> OnPlayerDeath;  // No living body is left.
  Event<float> OnPlayerJump;
  // Carries the damage of one hit. A flock raises it for the body in focus only.
  Event<float> OnPlayerHurt;

  virtual void Initialize(const CharacterDefinition* _definition) = 0;
  virtual void SpawnCharacter(Vector3 startPosition) = 0;
  virtual CharacterHealthInfo GetCharacterHealthInfo() const = 0;
  virtual Vector3 GetPlayerVelocity() const = 0;
  virtual void KillCharacter() = 0;
  virtual bool IsThereACharacter() const = 0;
  virtual Vector3 GetPlayerPosition() const = 0;
  // The multi-body kinds build this from their definition's templates, so it does not need a
  // spawned body.
  virtual CharacterMeshes GetPlayerMeshes() const = 0;
  // For a flock spawned in a ring, the first point is the starting point itself.
  virtual std::vector<Vector3> GetCharacterSpawnPoints(Vector3 startingPoint) const = 0;
  virtual GroundStatus GetPlayerGroundStatus() const = 0;
  virtual WallStickStatus GetPlayerWallStickStatus() const = 0;
  virtual float GetScreenShakeIntensityMultiplier() const = 0;
  virtual float GetScreenJiggleIntesityMultiplier() const = 0;
  virtual bool IsAtSpeedLinesSpeed() const = 0;
  virtual void PlayerSwipe(Vector2 currentSwipeDelta, float gestureTime) = 0;
  virtual void PlayerActionRelease() = 0;
  virtual void PlayerActionHold() = 0;
  virtual void PlayerActionCancel() = 0;
  virtual void ApplyImpluse(Vector3 forceVector) = 0;
  // Empty by default, for kinds whose bodies need no steering from the character.
  virtual void CharacterUpdate() {}
  virtual const CharacterDefinition* GetDefinition() const = 0;

  // The body that the character answers for; null when none lives.
  virtual RollingMovement* GetLeadBody() const = 0;
  // An entry reads as empty once its body is gone.
  virtual std::span<const Ref<RollingMovement>> GetBodies() const = 0;

  // These three match the signatures of the bodies' events, so they can be subscribed directly, as
  // the flock does with PlayerJumped.
  void PlayerDied() { OnPlayerDeath.Raise(); }
  void PlayerHurt(float damageTaken) { OnPlayerHurt.Raise(damageTaken); }
  void PlayerJumped(float jumpPercentage) { OnPlayerJump.Raise(jumpPercentage); }
};

}  // namespace tg
