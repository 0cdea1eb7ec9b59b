/*
 * Runs the settings menu, which holds time still while it is open, with its page of options and
 * its credits page. The options page reads its controls from GameSettings on opening, and each
 * later change is applied and saved at once. It also offers composting during a run: a confirmed
 * prompt leads to Mulch, which sells the fruit, closes the menu and goes to the main menu. The
 * credits page scrolls by itself when the player leaves it alone.
 */
#include "game/ui/settings/settings_menu.h"

#include "engine/scene/scenes.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_settings.h"
#include "game/core/scene_handler.h"
#include "game/core/string_utilities.h"
#include "game/core/timescale_manager.h"
#include "game/profile/fruit/fruit.h"
#include "game/profile/fruit/fruit_value_calculator.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/player_character.h"
#include "game/services/achievement_handler.h"
#include "game/services/consent_dialogue_handler.h"
#include "game/services/services_sign_in_handler.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/game_over_menu.h"
#include "game/ui/hud/run_displays.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/settings/delete_profile.h"
#include "game/ui/settings/gameplay_pause_controller.h"
#include "platform/game_services.h"
#include "platform/platform.h"

namespace tg {
namespace {

constexpr float kSecondsBeforeAutoScroll = 2;

bool IsSignedInOrWarn() {
  if (ServicesSignInHandler::IsSignedIn()) return true;
  LogWarning("player is not signed in.");
  return false;
}

void ShowOnlyIn(const char* scene, const std::vector<Ref<SceneObject>>& objects) {
  for (SceneObject* object : objects) object->SetActive(Scenes::ActiveName() == scene);
}

void LoadMainMenu() { SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU); }

}  // namespace

REGISTER_COMPONENT(SettingsMenu);
REGISTER_COMPONENT(MenuStageSettings);
REGISTER_COMPONENT(MenuStageCredits);

void SettingsMenu::OpenMenu() {
  const bool wasOpen = IsOpen();
  Menu::OpenMenu();
  if (wasOpen) return;  // Or it would take its own pause for somebody else's.
  AudioManager::StopAllSoundEffects();
  // Remembers a pause that was there before the menu, so that CloseMenu can leave it in place.
  wasAlreadyPaused = TimescaleManager::IsPaused();
  if (!wasAlreadyPaused) TimescaleManager::Pause();
}

void SettingsMenu::CloseMenu() {
  // Time restarts only if this menu stopped it. The exchange also clears the flag for the next
  // opening.
  if (!std::exchange(wasAlreadyPaused, false)) TimescaleManager::UnPause();
  Menu::CloseMenu();
  // StaticPause gave up the back key before it opened this menu, so a run needs it back.
  GameplayPauseController::SubscribeToBackButton();
}

void MenuStageSettings::OpenMenuStage() {
  MenuStage::OpenMenuStage();
  // The level is cast to a toggle index here and back again in HookControls, so the toggles must
  // stand in the order of the enum's values.
  swipeSensitivityGroup->SetActiveToggleIndex(
      static_cast<int>(GameSettings::GetSwipeSensativityLevel()));
  musicToggle->SetIsOn(GameSettings::GetMusicStatus());
  sfxToggle->SetIsOn(GameSettings::GetSFXStatus());
  vibrateToggle->SetIsOn(GameSettings::GetVibrateStatus());
  batterySaverToggle->SetIsOn(GameSettings::GetBatterySaverStatus());
}

// The away reward closes this page without asking.
void MenuStageSettings::CloseMenuStage() {
  // Cancelling also makes the prompt release the back key. After a confirm it has already been
  // answered, and this call does nothing.
  if (compostPrompt) compostPrompt->CancelButtonPressed();
  MenuStage::CloseMenuStage();
}

// Back on this page means resume. Returning true keeps Menu::GoBack from closing the menu a second
// time.
bool MenuStageSettings::OverrideGoBack() {
  Resume();
  return true;
}

void MenuStageSettings::Save() { PlayerProfileHandler::SavePlayerProfile(); }

void MenuStageSettings::Resume() { UIHandler::CloseMenu_SettingsMenu(); }

void MenuStageSettings::DeleteSave() { AskToDeleteProfile(Object()); }

// Only asks; the selling waits for Mulch. Without an equipped fruit there is nothing to offer and
// no prompt opens.
void MenuStageSettings::MulchAndReturnToMainMenu() {
  const Fruit* fruit = PlayerCharacter::GetEquippedFruit();
  if (!fruit) return;
  // Composting ends the run, so the fruit sells at its dead value, which is what the prompt offers.
  compostPrompt = TwoStepSystemHandler::OpenTwoStepPrompt_Purchase(
      "Verifications/MulchCheck", {StringUtilities::OutputHighlightedString(fruit->GetFruitName())},
      "Verifications/MulchConfirmButton",
      "+ " + StringUtilities::FormatMoneyOutput(FruitValueCalculator::GetValueOfCurrentFruit(true)),
      [page = Ref<MenuStageSettings>(this)] {
        // The reference turns null if the page is destroyed before the player answers, and the
        // confirm then does nothing.
        if (page) page->Mulch();
      });
  if (compostPrompt) compostPrompt->SortAbove(Object());
}

// Runs from inside the prompt's OnConfirm, so the prompt still exists and its button can be
// measured.
void MenuStageSettings::Mulch() {
  // Read now, because the prompt was still easing in when it opened.
  if (compostPrompt) twoStepConfirmPos = compostPrompt->GetConfirmButtonPosition();
  if (auto* gameOver = FindInScene<GameOverMenu>(Inactive::Include)) gameOver->Remove();
  HealthDisplay::SetRootActive(false);
  // The character is given up before the sale, so that the fruit sells at the dead value which the
  // prompt quoted.
  PlayerCharacter::GiveUpCharacter();
  PlayerCharacter::SellAndCollectCurrentFruit();
  CurrencyParticleSystem* effect =
      CurrencyParticleSystemHandler::PlayMoneyParticleWithTopBar(twoStepConfirmPos);
  UIHandler::CloseMenu_SettingsMenu();
  // With an effect, the main menu loads once the effect has finished showing. Without one nothing
  // would raise that event, so it loads at once.
  effect ? effect->finishedShowing.Add(&LoadMainMenu) : LoadMainMenu();
}

void MenuStageSettings::ShowPrivacyDialog() { ConsentDialogueHandler::ShowManualConsentPopUp(); }

void MenuStageSettings::ShowAchievementUI() {
  if (IsSignedInOrWarn()) Platform().achievements->ShowAchievementUI();
}

void MenuStageSettings::ShowLeaderboardUI() {
  if (IsSignedInOrWarn()) Platform().leaderboard->ShowLeaderboardUI();
}

void MenuStageSettings::Describe(Fields& fields) {
  // The base call adds rootOverride and the operations that open and close the page.
  MenuStage::Describe(fields);
  REQUIRED_FIELD(swipeSensitivityGroup);
  REQUIRED_FIELD(musicToggle);
  REQUIRED_FIELD(sfxToggle);
  REQUIRED_FIELD(vibrateToggle);
  REQUIRED_FIELD(batterySaverToggle);
  FIELD(mainMenuOnly);
  FIELD(gameplaySceneOnly);
  OPERATION(Save);
  OPERATION(Resume);
  OPERATION(OverrideGoBack);
  OPERATION(DeleteSave);
  OPERATION(MulchAndReturnToMainMenu);
  OPERATION(ShowPrivacyDialog);
  OPERATION(ShowAchievementUI);
  OPERATION(ShowLeaderboardUI);
}

void MenuStageSettings::OnCreated() {
  HookControls();
  // The scene is compared once, at creation. In a scene that is neither of these two, both sets
  // stay hidden.
  ShowOnlyIn(SceneHandler::Scenes::MAINMENU, mainMenuOnly);
  ShowOnlyIn(SceneHandler::Scenes::GAME, gameplaySceneOnly);
}

void MenuStageSettings::HookControls() {
  swipeSensitivityGroup->OnSelectedIndexChanged.Add(this, [this](int index) {
    GameSettings::SetSwipeSensativity(static_cast<GameSettings::SwipeSensativity>(index));
    Save();
  });
  // Gives a toggle two listeners: the setter, a plain function that needs no page, and the save,
  // which captures this page and is registered under it.
  const auto hook = [this](Toggle* toggle, void (*apply)(bool)) {
    toggle->OnValueChanged.Add(apply);
    toggle->OnValueChanged.Add(this, [this](bool) { Save(); });
  };
  hook(musicToggle, &GameSettings::SetMusicStatus);
  hook(sfxToggle, &GameSettings::SetSFXStatus);
  hook(vibrateToggle, &GameSettings::SetVibrateStatus);
  hook(batterySaverToggle, &GameSettings::SetBatterySaverStatus);
}

void MenuStageCredits::OpenMenuStage() {
  // Asked for at each opening, without waiting for the credits to reach their end.
  AchievementHandler::UnlockAchievement(AchievementTypes::WatchCredits);
  MenuStage::OpenMenuStage();
}

void MenuStageCredits::OnEnabled() {
  scrollRect = Object()->GetComponentInChildren<ScrollView>(Inactive::Include);
  // The page can be enabled many times, and AddUnique keeps the listener from piling up.
  scrollRect->OnDragged.AddUnique(this, &MenuStageCredits::NoteInput);
  // Opening counts as input, so the credits hold still for the first two seconds.
  NoteInput();
}

void MenuStageCredits::OnFrame() {
  const float position = scrollRect->VerticalPosition();
  // Scrolling runs towards 0 and stops there. A drag counts as input, so it starts the wait again.
  if (Time::RealNow() - timeOfLastInput <= kSecondsBeforeAutoScroll || position <= 0) return;
  // Real time is used because the open menu pauses game time. The max stops the last step from
  // overshooting: from 0.01, a step of 0.03 lands on 0 instead of -0.02.
  scrollRect->SetVerticalPosition(std::max(0.f, position - AUTO_SCROLL_SPEED * Time::RealDelta()));
}

}  // namespace tg
