// Divides the use of the app into play sessions, and sets the reminders whenever it is left.
#pragma once

#include "engine/scene/component.h"

namespace tg {

// Must exist once, for the whole process.
class AppSessionHandler : public Component {
 public:
  static inline Event<> OnSessionBegin;
  static inline Event<> OnSessionEnd;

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

  static inline int compostCount = 0;

  int maxAwayTimeForASession = 60;  // Seconds.
  Stopwatch stopwatch;
  std::optional<UtcTime> timeOnLossOfFocusOrPause;
};

}  // namespace tg
