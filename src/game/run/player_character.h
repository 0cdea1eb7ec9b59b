// The run's one point of contact with the rolling fruit. It builds the character, turns the finger
// into its gestures, answers for it and announces what happens to it.
#pragma once

#include "engine/scene/singleton.h"
#include "game/profile/fruit/fruit.h"
#include "game/run/characters/character.h"

namespace tg {

class PlayerCharacter : public Component, public Singleton<PlayerCharacter> {
 public:
  using PlayerDeathAction = Event<>;
  using PlayerJumpAction = Event<float>;  // The charge, from 0 to 1.
  using PlayerHurtAction = Event<float>;  // The damage.
  using PlayerFinishedRollingAction = Event<>;
  using FruitSoldAction = Event<>;
  using PlayerEnteredMarketAction = Event<>;
  using PlayerMarketVisualEffectAction = Event<>;
  using PlayerSwipeAction = Event<Vector2, float>;  // The finger's speed, and its time down.

  static inline PlayerDeathAction OnPlayerDeath;
  static inline PlayerJumpAction OnPlayerJump;
  static inline PlayerHurtAction OnPlayerHurt;
  static inline PlayerFinishedRollingAction OnPlayerFinishedRolling;
  static inline FruitSoldAction OnFruitSold;
  static inline PlayerEnteredMarketAction OnPlayerEnteredMarket;
  static inline PlayerMarketVisualEffectAction OnEntryPointEffects;
  static inline PlayerMarketVisualEffectAction OnEntryPointEffectsUndone;
  static inline PlayerSwipeAction OnPlayerSwiped;

  // The equipped fruit outlives scene loads. Null before the first is equipped.
  static const Fruit* GetEquippedFruit();
  static void EquipNewFruit(const Fruit& fruit) { currentEquippedFruit = fruit; }

  // Outside a run the queries give the answers of a character that has no body left.
  static Character* GetCharacter();
  static bool IsThereAPlayer();
  static bool IsPlayerDead() { return !instance || instance->playerIsDead; }
  static Vector3 GetPlayerPosition();
  static Vector3 GetPlayerVelocity();
  static GroundStatus GetPlayerGroundStatus();
  static WallStickStatus GetPlayerWallStickStatus();
  static CharacterHealthInfo GetCharacterHealthInfo();
  static bool IsAtSpeedLinesSpeed();
  static float GetCharacterScreenShakeMultiplier();
  static float GetCharacterScreenJiggleMultiplier();
  static CharacterMeshes GetCharacterMeshes();
  static std::vector<Vector3> GetCharacterSpawnPoints(Vector3 centerPoint);
  static bool HasPlayerGivenInputOnCurrentCharacter();
  // These four log an error when there is nothing to answer from.
  static const CharacterEffectsDefinition* GetEffectsDefinition();
  static const CharacterAudioDefinition* GetAudioDefinition();
  static const CharacterHealthConfig* GetCharacterHealthConfig();
  static Vector3 GetLastSafePosition();

  static void KillCharacter();
  // Kills it and counts it as dead at once, though a flock reports its death a frame later.
  static void GiveUpCharacter();
  static void SpawnCharacterAtPosition(Vector3 position);
  static void SetSafePosition(Vector3 position);
  // A gate or a truck has taken a body in: health stops draining and the camera stops following.
  static void EntryPointVisualEffects() { OnEntryPointEffects.Raise(); }
  static void UndoEntryPointVisualEffects() { OnEntryPointEffectsUndone.Raise(); }
  // Pays once in a run, however often it is called.
  static void SellAndCollectCurrentFruit(double multiplier = 1);
  static bool IsFruitSold() { return instance && instance->fruitIsSold; }
  static void LockPlayerHold();
  static void UnLockPlayerHold();
  static void InitilizePlayerSystems();

  bool CanAcceptPlayerInput() const;

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  static inline std::optional<Fruit> currentEquippedFruit;

  void CreateCharacter(Vector3 spawnPosition);
  void EquipFallbackFruit() const;
  void InputUpdate();
  bool IsFingerStill() const;
  void FingerLifted();
  void FingerHeld();
  void EndHold();
  void PlayerJumped(float jumpPercentage);
  void PlayerDied();
  void PlayerHurt(float damageTaken) { OnPlayerHurt.Raise(damageTaken); }
  void PlayerEnteredMarket() { OnPlayerEnteredMarket.Raise(); }

  Vector3 startingForce{0};
  // Finger speeds: screen heights a second, times the swipe sensitivity.
  float holdStillEnterThreshold = 0.1f;
  float holdStillExitThreshold = 1;
  float chargeStartTime = 0.1f;  // Seconds that a finger is down before it can charge.
  bool isHoldLocked = false;
  float maxTimeToAutoTap = 0.065f;  // A shorter touch is a tap, however fast it moved.
  float timeOfSwipeStart = 0;
  bool isHolding = false;
  bool acceptedInputLastFrame = false;
  bool playerIsDead = false;
  bool fruitIsSold = false;
  bool firstInputGiven = false;
  Vector3 lastSafePosition{0};
  const FruitDefinition* fallbackFruitDefinition = nullptr;
  std::unique_ptr<Character> characterInstance;
};

}  // namespace tg
