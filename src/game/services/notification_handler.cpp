/*
 * Schedules one orchard reminder and three dog reminders. Initialize has to run first in each
 * session, because SetNotifications returns at once while notificationsOn is false.
 * SetNotifications cancels what is pending before it schedules, so repeated calls do not pile up
 * reminders. Each text is drawn when its reminder is scheduled, not when it is shown. Two stored
 * preferences separately remember that notifications were initialised and that permission was
 * declined.
 */
#include "game/services/notification_handler.h"

#include "engine/base/preferences.h"
#include "engine/base/random.h"
#include "engine/text/localization.h"
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile_handler.h"
#include "platform/platform.h"

namespace tg {
namespace {

// These are storage keys: renaming one would forget what earlier sessions stored.
constexpr const char* HAS_INIT_STORAGE_STRING = "hasInitializedNotifications";
constexpr const char* HAS_DECLINED_NOTIFICATIONS = "notificationsDeclined";
// The counts must match the translations, whose terms are numbered from 1: Notifications/Orchard1
// to Notifications/Orchard4.
constexpr int NUMBER_OF_ORCHARD_SAYINGS = 4;
constexpr int NUMBER_OF_DOG_SAYINGS = 4;
constexpr int DOG_NOTIFICATION_HOURS_DELAY_1 = 22;
constexpr int DOG_NOTIFICATION_HOURS_DELAY_2 = 48;
constexpr int DOG_NOTIFICATION_HOURS_DELAY_3 = 168;
constexpr double MINIMUM_ORCHARD_GROW_TIME_SECONDS = 7200;
constexpr double kSecondsPerHour = 3600;
constexpr const char* kSmallIcon = "ic_apple_standard";

NotificationService& Notifications() { return *Platform().notifications; }

std::string RandomSaying(const std::string& termPrefix, int count) {
  // With a count of 4 the number comes from Range(1, 5) and is appended directly, giving a term
  // such as Notifications/Dog3.
  return Localization::GetTranslation(termPrefix + std::to_string(Random().Range(1, count + 1)));
}

}  // namespace

void NotificationHandler::Initialize() {
  Notifications().Initialize();
  Notifications().CancelAllPending();
  // This survives a restart, whereas notificationsOn has to be set again in each session.
  SetHasInitialized();
  notificationsOn = true;
}

void NotificationHandler::SetNotifications() {
  if (!notificationsOn || !Notifications().IsInitialized()) return;
  Notifications().CancelAllPending();
  SetFruitNotification();
  SetDogNotifications();
}

void NotificationHandler::SetFruitNotification() {
  const auto growthTime = static_cast<double>(PlayerProfileHandler::GetOrchardFullGrowthTime());
  // Fruit that is ready in 600 seconds is still announced only after 7200; a growth time of 10000
  // is used as it is.
  Notifications().Schedule(std::max(growthTime, MINIMUM_ORCHARD_GROW_TIME_SECONDS),
                           GetFruitNotificationContent());
}

void NotificationHandler::SetDogNotifications() {
  for (const int hours : {DOG_NOTIFICATION_HOURS_DELAY_1, DOG_NOTIFICATION_HOURS_DELAY_2,
                          DOG_NOTIFICATION_HOURS_DELAY_3}) {
    // The content is built inside the loop, so each reminder draws its own saying, and two may
    // draw the same one. The first is due after 22 * 3600 = 79200 seconds.
    Notifications().Schedule(hours * kSecondsPerHour, GetDogNotificationContent());
  }
}

NotificationContent NotificationHandler::GetFruitNotificationContent() {
  return {GetRandomLocalizedOrchardText(), kSmallIcon, "ic_large_em_fruit"};
}

NotificationContent NotificationHandler::GetDogNotificationContent() {
  // The profile is consulted only once it is initialised; until then the ordinary dog icon is
  // used.
  const bool isGolden = PlayerProfileHandler::IsInitialized() &&
                        PlayerProfileHandler::GetDogBonusProfile().IsDogBonusActive();
  return {GetRandomLocalizedDogText(), kSmallIcon,
          isGolden ? "ic_large_em_doggold" : "ic_large_em_dog"};
}

std::string NotificationHandler::GetRandomLocalizedOrchardText() {
  return RandomSaying("Notifications/Orchard", NUMBER_OF_ORCHARD_SAYINGS);
}

std::string NotificationHandler::GetRandomLocalizedDogText() {
  return RandomSaying("Notifications/Dog", NUMBER_OF_DOG_SAYINGS);
}

void NotificationHandler::SetHasInitialized() { Preferences::SetInt(HAS_INIT_STORAGE_STRING, 1); }

bool NotificationHandler::HasInitializedNotificationsBefore() {
  return Preferences::GetInt(HAS_INIT_STORAGE_STRING) > 0;
}

void NotificationHandler::SetHasDeclinedNotificationPermission() {
  Preferences::SetInt(HAS_DECLINED_NOTIFICATIONS, 1);
}

bool NotificationHandler::HasDeclinedNotificationPermission() {
  return Preferences::GetInt(HAS_DECLINED_NOTIFICATIONS) > 0;
}

}  // namespace tg
