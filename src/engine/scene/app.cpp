/*
 * Keeps the application's state for the whole process, and tells the active components when focus
 * or pause changes and when it quits. AnnounceQuit goes through SetFocused and SetPaused before
 * its own call, so components hear of quitting last.
 */
#include "engine/scene/app.h"

#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"

namespace tg {
namespace {

int targetFrameRate = 60;
bool isQuitting = false;
bool isFocused = true;
bool isPaused = false;

}  // namespace

const char* App::Version() { return "1.0.0"; }
int App::TargetFrameRate() { return targetFrameRate; }
void App::SetTargetFrameRate(int framesPerSecond) {
  targetFrameRate = std::max(framesPerSecond, 1);
}
void App::Quit() { isQuitting = true; }
bool App::IsQuitting() { return isQuitting; }
bool App::IsFocused() { return isFocused; }
bool App::IsPaused() { return isPaused; }

void App::SetFocused(bool focused) {
  // The new state is stored before components are told, so they can already read it; a repeated
  // value is not announced.
  if (std::exchange(isFocused, focused) == focused) return;
  if (!focused) Input::CancelTouches();
  Lifecycle::ForEachActiveComponent([&](Component& component) { component.OnAppFocus(focused); });
}

void App::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  Lifecycle::ForEachActiveComponent([&](Component& component) { component.OnAppPause(paused); });
}

void App::AnnounceQuit() {
  isQuitting = true;
  SetFocused(false);
  SetPaused(true);
  Lifecycle::ForEachActiveComponent(&Component::OnAppQuit);
}

}  // namespace tg
