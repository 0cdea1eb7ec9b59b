/*
 * Watches for the release of the back key and gives it to one taker, in a fixed order: the
 * covering listeners, the underlying ones, a back step in the menus, and the exit prompt when only
 * the main menu is open. The listener lists are static and so shared by all instances.
 */
#include "game/core/android_back_button_handler.h"

#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/sound_effects_ui.h"
#include "game/core/timescale_manager.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/menus/ui_handler.h"

namespace tg {

REGISTER_COMPONENT(AndroidBackButtonHandler);

std::string AndroidBackButtonHandler::DebugInvocationList() {
  std::string list;
  for (Callback* event : {&OnPressed, &OnPressedUncovered}) {
    for (const std::string& name : event->ListenerNames()) list += name + ", ";
  }
  return list;
}

void AndroidBackButtonHandler::Describe(Fields& fields) { FIELD(backSound); }

void AndroidBackButtonHandler::OnFrame() {
  if (!Input::WasReleased(Key::Back)) return;
  if (OnPressed.HasListeners()) return OnPressed.Raise();
  if (OnPressedUncovered.HasListeners()) return OnPressedUncovered.Raise();
  if (!UIHandler::IsOnlyOpenMenu_MainMenu()) return StepBack();
  // While the prompt still exists, another press does nothing; otherwise prompts would stack and
  // wasPaused would record the prompt's own pause.
  if (!twoStep) AskToExit();
}

// As the back arrow does, unless the page answers the key by working one of its own controls,
// which then sounds as itself.
void AndroidBackButtonHandler::StepBack() const {
  if (!UIHandler::IsAMenuOpen()) return;
  const int sounded = SoundEffectsUI::SubmitCount();
  UIHandler::BackArrowClicked();
  if (SoundEffectsUI::SubmitCount() == sounded) SoundEffectsUI::Submit(backSound);
}

void AndroidBackButtonHandler::AskToExit() {
  // Remembered so that the second callback lifts only a pause made here, not one that was there
  // before.
  wasPaused = TimescaleManager::IsPaused();
  if (!wasPaused) TimescaleManager::Pause();
  twoStep =
      TwoStepSystemHandler::OpenTwoStepPrompt_Basic("Verifications/ExitApp", {}, App::Quit, [this] {
        if (!wasPaused) TimescaleManager::UnPause();
      });
}

}  // namespace tg
