// The options of the main menu, which are also the pause menu of a run, and the credits.
#pragma once

#include "game/studio/kel_toggle_group.h"
#include "game/ui/menus/menu.h"

namespace tg {

class ScrollView;
class TwoStepSystem;

class SettingsMenu : public Menu {
 public:
  void OpenMenu() override;
  void CloseMenu() override;
  // The next close resumes the game, whoever paused it.
  void ForceUnPause() { wasAlreadyPaused = false; }

 private:
  bool wasAlreadyPaused = false;
};

class MenuStageSettings : public MenuStage {
 public:
  void OpenMenuStage() override;
  void CloseMenuStage() override;
  bool OverrideGoBack() override;

  void Save();
  void Resume();
  void DeleteSave();
  void MulchAndReturnToMainMenu();
  void ShowPrivacyDialog();
  void ShowAchievementUI();
  void ShowLeaderboardUI();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  void HookControls();
  void Mulch();

  Ref<KelToggleGroup> swipeSensitivityGroup;
  Ref<Toggle> musicToggle, sfxToggle, vibrateToggle, batterySaverToggle;
  std::vector<Ref<SceneObject>> mainMenuOnly, gameplaySceneOnly;
  Ref<TwoStepSystem> compostPrompt;
  Vector2 twoStepConfirmPos;
};

// Scrolls by itself once the finger has left it alone for a while.
class MenuStageCredits : public MenuStage {
 public:
  void OpenMenuStage() override;

  void OnEnabled() override;
  void OnFrame() override;

 private:
  static constexpr float AUTO_SCROLL_SPEED = 0.1f;  // Of the whole list per real second.

  void NoteInput() { timeOfLastInput = Time::RealNow(); }

  Ref<ScrollView> scrollRect;
  float timeOfLastInput = 0;
};

}  // namespace tg
