/*
 * Measures a session with a stopwatch that stands still while the app is left, and splits it when
 * the absence exceeds the limit. The reports are listeners of the same events.
 */
#include "game/core/app_session_handler.h"

#include "game/services/analytics_handler.h"
#include "game/services/notification_handler.h"

namespace tg {

REGISTER_COMPONENT(AppSessionHandler);

void AppSessionHandler::Describe(Fields& fields) { FIELD(maxAwayTimeForASession); }

void AppSessionHandler::OnStart() {
  OnSessionBegin.Add(this, &AppSessionHandler::ReportSessionBegin);
  OnSessionEnd.Add(this, &AppSessionHandler::ReportSessionEnd);
  OnSessionBegin.Raise();
}

void AppSessionHandler::Leave() {
  NotificationHandler::SetNotifications();
  stopwatch.Stop();
  timeOnLossOfFocusOrPause = Time::Utc();
}

void AppSessionHandler::Return() {
  // Pause and focus can both announce one return. Taking the mark away leaves the second call
  // nothing to split on.
  const auto left = std::exchange(timeOnLossOfFocusOrPause, {});
  if (left && Time::Utc() - *left > std::chrono::seconds(maxAwayTimeForASession)) {
    // The end must come first: the begin report resets the stopwatch and the count that the end
    // report sends.
    OnSessionEnd.Raise();
    OnSessionBegin.Raise();
  }
  stopwatch.Start();
}

void AppSessionHandler::ReportSessionBegin() {
  AnalyticsHandler::SessionOpen_LocalTime(Time::Utc());
  stopwatch.Restart();
  ResetCompostCount();
}

void AppSessionHandler::ReportSessionEnd() {
  AnalyticsHandler::SessionClose(static_cast<int>(stopwatch.ElapsedSeconds()), compostCount);
}

}  // namespace tg
