// Records and reports achievements. Nothing happens while the player is signed out.
#pragma once

#include <map>

#include "engine/scene/singleton.h"
#include "game/services/achievement_profile.h"

namespace tg {

class AchievementHandler : public Component, public Singleton<AchievementHandler> {
 public:
  static void UnlockAchievement(AchievementTypes type);
  static void UpdateAchievementProgress(AchievementTypes type, float percent);
  // `waitTime` is in real seconds.
  static void DelayAchievementUnlock(AchievementTypes type, float waitTime);
  static bool CheckInstance();

  void OnCreated() override;

 private:
  std::map<AchievementTypes, RoutineHandle> runningRoutines;
};

}  // namespace tg
