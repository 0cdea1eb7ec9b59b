#include "game/core/android_back_button_handler.h"

#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "game/core/timescale_manager.h"

namespace tg {

REGISTER_COMPONENT(AndroidBackButtonHandler);

std::string AndroidBackButtonHandler::DebugInvocationList() {
  std::string list;
  for (const std::string& name : OnPressed.ListenerNames()) list += name + ", ";
  return list;
}

void AndroidBackButtonHandler::OnFrame() {
  if (!Input::WasReleased(Key::Back)) return;
  if (OnPressed.HasListeners()) return OnPressed.Raise();
  // PENDING: if (!UIHandler::IsOnlyOpenMenu_MainMenu()) return UIHandler::BackArrowClicked();
  if (!twoStep) AskToExit();
}

void AndroidBackButtonHandler::AskToExit() {
  wasPaused = TimescaleManager::IsPaused();
  if (!wasPaused) TimescaleManager::Pause();
  // PENDING: twoStep = TwoStepSystemHandler basic prompt "Verifications/ExitApp": confirm
  // App::Quit, cancel [this] { if (!wasPaused) TimescaleManager::UnPause(); }
}

}  // namespace tg
