/*
 * Passes achievement calls on to the saved profile and the platform's service once the player is
 * signed in and the component exists. An unlock is recorded in the profile first, and that record
 * then stops later progress reports and delayed unlocks of the same achievement.
 */
#include "game/services/achievement_handler.h"

#include "game/profile/player_profile_handler.h"
#include "game/services/services_sign_in_handler.h"
#include "platform/game_services.h"
#include "platform/platform.h"

namespace tg {
namespace {

bool CanReport() {
  // Sign-in is tested first, so a signed-out player never triggers the missing-instance error.
  return ServicesSignInHandler::IsSignedIn() && AchievementHandler::CheckInstance();
}

bool IsUnlocked(AchievementTypes type) {
  return PlayerProfileHandler::GetAchievementProfile().CheckAchievementStatus(type);
}

Routine UnlockAfter(AchievementTypes type, float waitTime) {
  co_await RealSeconds(waitTime);
  // Goes through the full check again, so signing out during the wait drops the unlock.
  AchievementHandler::UnlockAchievement(type);
}

}  // namespace

REGISTER_COMPONENT(AchievementHandler);

void AchievementHandler::OnCreated() {
  if (!ClaimInstance()) Remove();
}

void AchievementHandler::UnlockAchievement(AchievementTypes type) {
  if (!CanReport()) return;
  PlayerProfileHandler::GetAchievementProfile().UpdateUnlockStatus(type);
  Platform().achievements->Unlock(AchievementId(type));
}

void AchievementHandler::UpdateAchievementProgress(AchievementTypes type, float percent) {
  if (!CanReport() || IsUnlocked(type)) return;
  Platform().achievements->ReportProgress(AchievementId(type), percent);
}

void AchievementHandler::DelayAchievementUnlock(AchievementTypes type, float waitTime) {
  if (!CanReport() || IsUnlocked(type)) return;
  RoutineHandle& waiting = instance->runningRoutines[type];
  // A second request during the wait is ignored; the first delay stands.
  if (!waiting.IsRunning()) waiting = instance->StartRoutine(UnlockAfter(type, waitTime));
}

bool AchievementHandler::CheckInstance() {
  if (!instance) LogError("There is no AchievementHandler instance.");
  return instance;
}

}  // namespace tg
