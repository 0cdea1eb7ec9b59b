/*
 * Runs two pop-ups that each take one yes-or-no answer, from a button or the back key. Both go
 * through AnswerPopUp::Answer, which destroys the pop-up, passes the answer to the callback and
 * tells the subclass whether it was the first. The follow-up, such as opening the store page or
 * starting notifications, happens only then.
 */
#include "game/services/answer_pop_ups.h"

#include "engine/scene/app.h"
#include "engine/text/localized_text.h"
#include "engine/ui/widgets.h"
#include "game/core/android_back_button_handler.h"
#include "game/services/notification_handler.h"
#include "platform/build_settings.h"

namespace tg {

REGISTER_COMPONENT(CustomRatingPopUp);
REGISTER_COMPONENT(NotificationPermissionPopup);

void AnswerPopUp::OnEnabled() {
  AndroidBackButtonHandler::AddListener(this, &AnswerPopUp::Dismiss);
}

void AnswerPopUp::OnDisabled() {
  AndroidBackButtonHandler::RemoveListener(this, &AnswerPopUp::Dismiss);
}

bool AnswerPopUp::Answer(bool agreed) {
  // A second tap, or the back key after a tap, may still arrive once the pop-up is marked as
  // destroyed; it must not call back twice.
  if (Object()->IsDestroyed()) return false;
  Object()->Destroy();
  // Called after Destroy, so an answer given from inside the callback is refused.
  if (callback) callback(agreed);
  return true;
}

void CustomRatingPopUp::Describe(Fields& fields) {
  REQUIRED_FIELD(continueButton);
  REQUIRED_FIELD(dismissButton);
}

void CustomRatingPopUp::OnCreated() {
  continueButton->OnClick.Add(this, &CustomRatingPopUp::Rate);
  dismissButton->OnClick.Add(this, &CustomRatingPopUp::Dismiss);
}

void CustomRatingPopUp::Rate() {
  if (AnswerOrWarn(true)) App::OpenUrl(BuildSettings::storePageUrl);
}

void CustomRatingPopUp::Dismiss() { AnswerOrWarn(false); }

bool CustomRatingPopUp::AnswerOrWarn(bool rated) {
  if (!callback) LogWarning("No Callback Assigned");
  return Answer(rated);
}

void NotificationPermissionPopup::Describe(Fields& fields) {
  REQUIRED_FIELD(confirmButton);
  REQUIRED_FIELD(dismissButton);
  REQUIRED_FIELD(permissionDescription);
}

void NotificationPermissionPopup::OnCreated() {
  confirmButton->OnClick.Add(this, &NotificationPermissionPopup::InitializeNotifications);
  dismissButton->OnClick.Add(this, &NotificationPermissionPopup::Dismiss);
}

void NotificationPermissionPopup::SetDogDescription() {
  permissionDescription->SetTerm("Notification/PermissionDog");
}

void NotificationPermissionPopup::SetFruitDescription() {
  permissionDescription->SetTerm("Notification/PermissionFruit");
}

void NotificationPermissionPopup::InitializeNotifications() {
  if (Answer(true)) NotificationHandler::Initialize();
}

void NotificationPermissionPopup::Dismiss() {
  // Reached only by a first answer, so a back key pressed just after a confirmation does not
  // record a refusal.
  if (Answer(false)) NotificationHandler::SetHasDeclinedNotificationPermission();
}

}  // namespace tg
