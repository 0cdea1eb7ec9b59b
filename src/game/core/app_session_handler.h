// Divides the use of the app into play sessions, and sets the reminders whenever it is left.
#pragma once

#include "engine/scene/component.h"

namespace tg {

// Must exist once, for the whole process.
class AppSessionHandler : public Component {
 public:
  // A listener is (this, &Class::Operation) or a static function.
  static void OnSessionBegin_AddListener(auto... listener) { OnSessionBegin.Add(listener...); }
  static void OnSessionBegin_RemoveListener(auto... listener) {
    OnSessionBegin.Remove(listener...);
  }
  static void OnSessionEnd_AddListener(auto... listener) { OnSessionEnd.Add(listener...); }
  static void OnSessionEnd_RemoveListener(auto... listener) { OnSessionEnd.Remove(listener...); }

  static void IncreaseCompostCount() { ++compostCount; }
  static void ResetCompostCount() { compostCount = 0; }

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnAppPause(bool paused) override { paused ? Leave() : Return(); }
  void OnAppFocus(bool focused) override { focused ? Return() : Leave(); }
  void OnAppQuit() override { OnSessionEnd.Raise(); }

 private:
  void Leave();
  void Return();
  void ReportSessionBegin();
  void ReportSessionEnd();

  static inline Event<> OnSessionBegin;
  static inline Event<> OnSessionEnd;
  static inline int compostCount = 0;

  int maxAwayTimeForASession = 60;  // Seconds.
  Stopwatch stopwatch;
  std::optional<UtcTime> timeOnLossOfFocusOrPause;
};

}  // namespace tg
