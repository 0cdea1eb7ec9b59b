// The main menu's way into the truck mountain: one free run for each UTC day.
#pragma once

#include "engine/scene/singleton.h"
#include "game/core/date_time_utilities.h"
#include "game/ui/menus/menu.h"
#include "game/ui/widgets/notification_badge.h"

namespace tg {

class Animator;
class Button;
class Camera;
class LocalizedText;
class Text;

class ZuzoRozovuMountainMenu : public Menu {
 public:
  // The localization term shown while a run is ready. UpdateUI empties the term during the
  // countdown.
  static constexpr const char* FREERUNREADY = "ZuzoRozovu/FreeDailyDunk";

  // The three statics depend on the profile and the clock alone, so the badge can ask without a
  // menu instance.
  static bool HasFreeRunAvailable();
  static DateTime DateTimeOfNextFreeRun();
  static std::string TimeUntilFreeRunAvailable();

  void OpenMenu() override;
  void CloseMenu() override;
  void UpdateUI();
  void PlayZuzoRozovuFree();

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  // Name of the fruit definition that is equipped for the free run.
  std::string fruitToDunk;
  Ref<Text> commonRewardText, rareRewardText, epicRewardText, legendaryRewardText;
  Ref<Button> freeRunButton;
  Ref<Text> freeRunText;
  Ref<Text> freeRunCountdownText;
  Ref<LocalizedText> freeRunCountdownLoc;
  bool isOpen = false;
  // Set once the scene has been requested. It blocks a second start until OpenMenu clears it.
  bool choiceMade = false;
};

class ZuzoRozovuMountainCamera : public Component, public Singleton<ZuzoRozovuMountainCamera> {
 public:
  // Null, with an error, if there is none.
  static Camera* GetCamera();
  static void AnimateCameraZoom();

  void OnCreated() override;

 private:
  Ref<Camera> cam;
  Ref<Animator> m_Animator;
};

class ZuzoRozovuNotificationBadge : public NotificationBadge {
 protected:
  // Shares the button's own test, so the two agree about the change at UTC midnight.
  bool IsDue() const override { return ZuzoRozovuMountainMenu::HasFreeRunAvailable(); }
};

}  // namespace tg
