// The reminders that replace all pending ones whenever the player leaves the app.
#pragma once

#include "platform/notifications.h"

namespace tg {

class NotificationHandler {
 public:
  static void Initialize();
  // Does nothing before Initialize.
  static void SetNotifications();
  static void SetFruitNotification();
  static void SetDogNotifications();

  static NotificationContent GetFruitNotificationContent();
  static NotificationContent GetDogNotificationContent();
  static std::string GetRandomLocalizedOrchardText();
  static std::string GetRandomLocalizedDogText();

  static void SetHasInitialized();
  static bool HasInitializedNotificationsBefore();
  static void SetHasDeclinedNotificationPermission();
  static bool HasDeclinedNotificationPermission();

  // Where a platform that needs permission would ask for it.
  static void AskForPermissionForOrchard() {}
  static void AskForPermissionForDog() {}

 private:
  static inline bool notificationsOn = false;
};

}  // namespace tg
