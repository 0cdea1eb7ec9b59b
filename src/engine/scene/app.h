// The running application: pausing, focus, quitting, and what the game asks of its host.
#pragma once

#include "engine/base/event.h"

namespace tg {

class App {
 public:
  static inline Event<> OnLowMemory;
  // The host listens to these; with no host, nothing happens.
  static inline Event<std::string> OnOpenUrl;
  static inline Event<bool> OnKeepScreenAwake;

  static const char* Version();
  static void OpenUrl(const std::string& url) { OnOpenUrl.Raise(url); }
  static void KeepScreenAwake(bool awake) { OnKeepScreenAwake.Raise(awake); }
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // The application ends after this frame.
  static void Quit();
  static bool IsQuitting();
  static bool IsFocused();
  static bool IsPaused();

  // For hosts. Each tells every active component, if the state changes.
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);
  // As on a phone, the application first loses focus and is paused.
  static void AnnounceQuit();
};

}  // namespace tg
