/*
 * Owns the player's character and turns touches into its actions. OnStart equips a fruit if there
 * is none, builds the character, starts the trackers and gives the first push. Each frame then
 * reads the finger before it updates the character. The character's death, hurt and jump events
 * come back through handlers, and the static getters let other code ask about the player even when
 * there is none.
 */
#include "game/run/player_character.h"

#include "engine/base/device.h"
#include "game/core/game_settings.h"
#include "game/core/haptics_handler.h"
#include "game/core/input_handler.h"
#include "game/core/timescale_manager.h"
#include "game/level/level_generator.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/fruit/fruit_value_calculator.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/market/fruit_market_menu.h"
#include "game/run/follow_player_camera.h"
#include "game/run/game_over_tracker.h"
#include "game/run/player_score_tracker.h"
#include "game/services/achievement_handler.h"
#include "game/ui/loading_screen.h"

namespace tg {
namespace {

constexpr double kTestFruitValue = 10;
constexpr float kRollCowDelay = 8;            // Seconds.
constexpr float kDieAtMarketDistance = 7500;  // Metres.

// The character's answer, or `otherwise` when there is no character.
template <class Result>
Result Ask(Result (Character::*query)() const, std::type_identity_t<Result> otherwise = {}) {
  // The type_identity_t keeps the fallback out of type deduction, so a plain 1 can serve a query
  // that returns float. Without a fallback the answer is a value-initialised Result, such as false
  // or a null pointer.
  const Character* character = PlayerCharacter::GetCharacter();
  return character ? (character->*query)() : otherwise;
}

Vector2 FingerSpeed(Vector2 pixelsThisFrame) {
  // The result is in screen heights a second: 54 pixels on a screen 1080 high in 0.02 seconds give
  // 2.5 at a multiplier of 1. Real time keeps it independent of slow motion.
  const Vector2 speed = pixelsThisFrame / Screen::Height() / Time::RealDelta() *
                        GameSettings::GetSwipeSensativityMultiplier();
  // A frame with no elapsed time divides by zero, and the infinity or NaN must not reach the
  // character.
  return {std::isfinite(speed.x) ? speed.x : 0, std::isfinite(speed.y) ? speed.y : 0};
}

void CheckAchievements() {
  // A fruit must be equipped by now, for the pointer is not tested. CreateCharacter sees to that
  // before either caller runs.
  const FruitDefinition* kind = PlayerCharacter::GetEquippedFruit()->GetDefinition();
  if (kind->GetNameLocalizationKey() == "FruitNames/FN_Alien_Abductee") {
    AchievementHandler::DelayAchievementUnlock(AchievementTypes::RollCow, kRollCowDelay);
  }
  if (PlayerScoreTracker::GetDistanceTravelled() < kDieAtMarketDistance) return;
  if (LevelGenerator::IsCurrentlyInMarket()) {
    AchievementHandler::UnlockAchievement(AchievementTypes::DieAtMarket);
  }
}

}  // namespace

REGISTER_COMPONENT(PlayerCharacter);

void PlayerCharacter::Describe(Fields& fields) {
  FIELD(startingForce);
  FIELD(holdStillEnterThreshold);
  FIELD(holdStillExitThreshold);
  FIELD(chargeStartTime);
  FIELD(maxTimeToAutoTap);
  REQUIRED_FIELD(fallbackFruitDefinition);
}

void PlayerCharacter::OnCreated() {
  if (instance) LogError("There is more than one Player Character in The Scene");
  instance = this;
}

void PlayerCharacter::OnEnabled() {
  FruitMarketMenu::OnFruitMarketEntered.Add(this, &PlayerCharacter::PlayerEnteredMarket);
}

void PlayerCharacter::OnDisabled() { FruitMarketMenu::OnFruitMarketEntered.RemoveAll(this); }

void PlayerCharacter::OnStart() {
  SetSafePosition(Object()->Position());
  // This must come before the achievement check, which needs the equipped fruit, and before the
  // push, which needs the character.
  CreateCharacter(Object()->Position());
  InitilizePlayerSystems();
  CheckAchievements();
  characterInstance->ApplyImpluse(startingForce);
}

void PlayerCharacter::InitilizePlayerSystems() {
  PlayerScoreTracker::StartTracking();
  GameOverTracker::StartTracking();
}

void PlayerCharacter::CreateCharacter(Vector3 spawnPosition) {
  if (!currentEquippedFruit) EquipFallbackFruit();
  const FruitDefinition* kind = currentEquippedFruit->GetDefinition();
  characterInstance = kind->GetCharacterDefinition()->CreateCharacter();
  characterInstance->SpawnCharacter(spawnPosition);
  // Each spawn makes a new character, so the handlers have to be added again every time.
  characterInstance->OnPlayerDeath.Add(this, &PlayerCharacter::PlayerDied);
  characterInstance->OnPlayerHurt.Add(this, &PlayerCharacter::PlayerHurt);
  characterInstance->OnPlayerJump.Add(this, &PlayerCharacter::PlayerJumped);
  playerIsDead = false;
  FollowPlayerCamera::HardSetCameraPosition(spawnPosition);
}

void PlayerCharacter::EquipFallbackFruit() const {
  LogInfo("Creating and Equipping Test Fruit");
  Fruit fruit(fallbackFruitDefinition, "");
  fruit.SetValue(kTestFruitValue);
  EquipNewFruit(fruit);
}

void PlayerCharacter::OnFrame() {
  InputUpdate();
  characterInstance->CharacterUpdate();
}

bool PlayerCharacter::CanAcceptPlayerInput() const {
  // Paused play and a visible loading screen both block holds, swipes and releases.
  return !TimescaleManager::IsPaused() && !LoadingScreen::IsLoadingScreenShowing();
}

void PlayerCharacter::InputUpdate() {
  if (InputHandler::IsTouching() && InputHandler::IsFirstTouch()) {
    // A first touch only starts the clock; what the gesture means is decided in later frames.
    firstInputGiven = true;
    timeOfSwipeStart = Time::Now();
  } else if (InputHandler::IsLastTouch()) {
    FingerLifted();
  } else if (InputHandler::IsTouching() && CanAcceptPlayerInput()) {
    FingerHeld();
  } else {
    // This also catches a finger that is still down when a pause begins, so its hold ends there.
    EndHold();
  }
  // This is written last so that FingerLifted still sees the value of the frame before.
  acceptedInputLastFrame = CanAcceptPlayerInput();
}

bool PlayerCharacter::IsFingerStill() const {
  // Two thresholds stop a hold from flickering. With 0.1 to enter and 0.3 to leave, a drift of 0.2
  // keeps a hold but cannot begin one. A lock makes any finite speed count as still, but only once
  // a hold has begun.
  const float threshold = !isHolding     ? holdStillEnterThreshold
                          : isHoldLocked ? kInfinity
                                         : holdStillExitThreshold;
  return glm::length(FingerSpeed(InputHandler::GetSmoothTouchMovement())) < threshold;
}

void PlayerCharacter::FingerLifted() {
  // A short touch counts as a tap even if the finger was moving when it left.
  const bool isTap = Time::Now() - timeOfSwipeStart < maxTimeToAutoTap;
  // The lift that presses a button such as Resume also ends the pause, and must not jump.
  if ((IsFingerStill() || isTap) && CanAcceptPlayerInput() && acceptedInputLastFrame) {
    characterInstance->PlayerActionRelease();
  } else {
    characterInstance->PlayerActionCancel();
  }
  // The lock lasts for one gesture at most, and is cleared only after IsFingerStill has used it
  // above.
  isHoldLocked = false;
}

void PlayerCharacter::FingerHeld() {
  const float gestureTime = Time::Now() - timeOfSwipeStart;
  // The finger must be both still and down longer than chargeStartTime. Stillness uses the
  // smoothed movement, while the swipe below uses the raw one.
  if (IsFingerStill() && gestureTime > chargeStartTime) {
    isHolding = true;
    characterInstance->PlayerActionHold();
  } else {
    EndHold();
  }
  const Vector2 speed = FingerSpeed(InputHandler::GetTouchMovement());
  // Swipes are passed on during a hold as well; it is left to the character what to do with them.
  characterInstance->PlayerSwipe(speed, gestureTime);
  OnPlayerSwiped.Raise(speed, gestureTime);
}

// The charge goes too, or one begun before a pause would swallow the swipes after it.
void PlayerCharacter::EndHold() {
  if (std::exchange(isHolding, false)) characterInstance->PlayerActionCancel();
}

void PlayerCharacter::PlayerJumped(float jumpPercentage) {
  OnPlayerJump.Raise(jumpPercentage);
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::LightImpact);
}

void PlayerCharacter::PlayerDied() {
  // The flag is set before the event goes out, so that listeners find the death already recorded.
  playerIsDead = true;
  CheckAchievements();
  OnPlayerDeath.Raise();
}

const Fruit* PlayerCharacter::GetEquippedFruit() {
  // The pointer leads into the stored fruit, not to a copy, so callers should not keep it across a
  // change of fruit.
  return currentEquippedFruit ? &*currentEquippedFruit : nullptr;
}

Character* PlayerCharacter::GetCharacter() {
  return instance ? instance->characterInstance.get() : nullptr;
}

bool PlayerCharacter::IsThereAPlayer() { return Ask(&Character::IsThereACharacter); }

Vector3 PlayerCharacter::GetPlayerPosition() { return Ask(&Character::GetPlayerPosition); }

Vector3 PlayerCharacter::GetPlayerVelocity() { return Ask(&Character::GetPlayerVelocity); }

GroundStatus PlayerCharacter::GetPlayerGroundStatus() {
  return Ask(&Character::GetPlayerGroundStatus);
}

WallStickStatus PlayerCharacter::GetPlayerWallStickStatus() {
  return Ask(&Character::GetPlayerWallStickStatus);
}

CharacterHealthInfo PlayerCharacter::GetCharacterHealthInfo() {
  return Ask(&Character::GetCharacterHealthInfo);
}

bool PlayerCharacter::IsAtSpeedLinesSpeed() { return Ask(&Character::IsAtSpeedLinesSpeed); }

float PlayerCharacter::GetCharacterScreenShakeMultiplier() {
  // With no character the multiplier is 1, which leaves a shake unchanged where 0 would remove it.
  return Ask(&Character::GetScreenShakeIntensityMultiplier, 1);
}

float PlayerCharacter::GetCharacterScreenJiggleMultiplier() {
  return Ask(&Character::GetScreenJiggleIntesityMultiplier, 1);
}

CharacterMeshes PlayerCharacter::GetCharacterMeshes() { return Ask(&Character::GetPlayerMeshes); }

std::vector<Vector3> PlayerCharacter::GetCharacterSpawnPoints(Vector3 centerPoint) {
  // Ask takes only queries without arguments, so this one tests for the character itself.
  if (!GetCharacter()) return {};
  return GetCharacter()->GetCharacterSpawnPoints(centerPoint);
}

bool PlayerCharacter::HasPlayerGivenInputOnCurrentCharacter() {
  return instance && instance->firstInputGiven;
}

const CharacterEffectsDefinition* PlayerCharacter::GetEffectsDefinition() {
  if (const auto* kind = Ask(&Character::GetDefinition)) return kind->GetEffectsDefinition();
  LogError("No Character to Pull Effects From!");
  return nullptr;
}

const CharacterAudioDefinition* PlayerCharacter::GetAudioDefinition() {
  if (const auto* kind = Ask(&Character::GetDefinition)) return kind->GetAudioDefinition();
  LogError("No Character to Pull Audio From!");
  return nullptr;
}

const CharacterHealthConfig* PlayerCharacter::GetCharacterHealthConfig() {
  if (!instance) {
    LogError("No FruitDefintion to pull health from!!");
    return nullptr;
  }
  const Fruit* fruit = GetEquippedFruit();
  // This also works before a character exists, and falls back to the same fruit that
  // CreateCharacter would equip.
  return (fruit ? fruit->GetDefinition() : instance->fallbackFruitDefinition)
      ->GetCharacterHealthConfig();
}

Vector3 PlayerCharacter::GetLastSafePosition() {
  if (!instance) LogError("No Player Character");
  return instance ? instance->lastSafePosition : Vector3(0);
}

void PlayerCharacter::SetSafePosition(Vector3 position) {
  if (instance) instance->lastSafePosition = position;
}

void PlayerCharacter::KillCharacter() {
  if (Character* character = GetCharacter()) character->KillCharacter();
}

void PlayerCharacter::GiveUpCharacter() {
  KillCharacter();
  // KillCharacter does nothing without a character, so the flag is set here as well.
  if (instance) instance->playerIsDead = true;
}

void PlayerCharacter::SpawnCharacterAtPosition(Vector3 position) {
  if (!instance) return LogError("No Player Character in Scene");
  // Unlike OnStart, this gives no starting push and leaves the score and game-over trackers
  // running as they were.
  instance->CreateCharacter(position);
}

void PlayerCharacter::SellAndCollectCurrentFruit(double multiplier) {
  // A second sale on the same instance pays nothing. Without an instance there is no flag to test,
  // and the sale goes ahead.
  if (instance && std::exchange(instance->fruitIsSold, true)) return;
  // The multiplier applies to money alone: a fruit worth 40 at 1.5 pays 60, while scrap is paid as
  // collected.
  PlayerProfileHandler::ChangePlayerProfile_Money(FruitValueCalculator::GetValueOfCurrentFruit() *
                                                  multiplier);
  PlayerProfileHandler::ChangePlayerProfile_Scrap(PlayerScoreTracker::GetScrapCollected());
  PlayerProfileHandler::GetPlayerProfile_FruitStats().UpdateFruitStats();
  // Both events follow the profile changes, so listeners read the new totals.
  OnPlayerFinishedRolling.Raise();
  OnFruitSold.Raise();
}

void PlayerCharacter::LockPlayerHold() {
  if (instance) instance->isHoldLocked = true;
}

void PlayerCharacter::UnLockPlayerHold() {
  if (instance) instance->isHoldLocked = false;
}

}  // namespace tg
