/*
 * Starts the attribution service and then the push-messaging check, and calls the caller back when
 * that check answers, cannot start or takes longer than ten real seconds. The pending callback in
 * OnMessagingInit is the shared state: each of these endings goes through FinishMessagingInit,
 * which empties it, so a later one finds nothing to call.
 */
#include "game/services/analytics_handler.h"

#include "game/services/service_waits.h"
#include "platform/build_settings.h"
#include "platform/platform.h"

namespace tg {
namespace {

// A check that never ends would keep ads, purchases and reminders from starting at all.
constexpr float kLongestMessagingCheck = 10;  // Real seconds.

Ref<AnalyticsHandler> instanceForUninstallCheck;
bool messagingInitFailed = false;
std::function<void()> OnMessagingInit;

void StartAttribution() {
  if (!instanceForUninstallCheck) {
    SceneObject* listener = SceneObject::Create("Analytics Handler");
    listener->KeepAcrossScenes();
    instanceForUninstallCheck = listener->AddComponent<AnalyticsHandler>();
  }
  const char* appId = kTargetPlatform == TargetPlatform::Android ? BuildSettings::androidPackageId
                                                                 : BuildSettings::iosStoreId;
  Platform().attribution->Initialize(BuildSettings::attributionDeveloperKey, appId,
                                     *instanceForUninstallCheck);
  Platform().attribution->Start();
}

void FinishMessagingInit() {
  // Emptied before the call, so that an answer after the time-out does not call back again, and
  // the callback may itself store a new one.
  if (const auto callback = std::exchange(OnMessagingInit, {})) callback();
}

void OnDependenciesChecked(const std::string& status) {
  if (status != PushService::kAvailable) {
    LogError("Could not resolve all push messaging dependencies: {}", status);
  } else if (!messagingInitFailed) {
    // An answer that comes after the time-out still gets here, so the uninstall token is passed on
    // even then.
    Platform().push->SetTokenListener(OnMainThread(
        [](const std::string& token) { Platform().attribution->SetUninstallToken(token); }));
  }
  FinishMessagingInit();
}

Routine BoundMessagingCheck() {
  co_await UntilOrTimeOut([] { return !OnMessagingInit; }, kLongestMessagingCheck);
  if (!OnMessagingInit) co_return;
  LogWarning("The push-messaging check has not ended; the other services start without it.");
  FinishMessagingInit();
}

}  // namespace

void AnalyticsHandler::InitAnalyticsAndMessaging(std::function<void()> callback) {
  StartAttribution();
  OnMessagingInit = std::move(callback);
  try {
    Platform().push->CheckAndFixDependencies(OnMainThread(OnDependenciesChecked));
  } catch (const std::exception& error) {
    LogWarning("The push-messaging check could not start: {}", error.what());
    messagingInitFailed = true;
    FinishMessagingInit();
  }
  // Skipped when the check has already ended, as after an exception. The routine runs on the
  // component that StartAttribution made, so that call has to come first.
  if (OnMessagingInit) instanceForUninstallCheck->StartRoutine(BoundMessagingCheck());
}

}  // namespace tg
