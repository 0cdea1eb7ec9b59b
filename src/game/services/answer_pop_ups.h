// The pop-ups that ask for a rating and for permission to send reminders.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Button;
class LocalizedText;

// Is answered once, by a button or the back key, and then goes.
class AnswerPopUp : public Component {
 public:
  using RatingAction = std::function<void(bool continuedToRating)>;

  void ListenForPopUpAddressed(RatingAction newCallback) { callback = std::move(newCallback); }
  virtual void Dismiss() = 0;

  void OnEnabled() override;
  void OnDisabled() override;

 protected:
  // False if it was answered before.
  bool Answer(bool agreed);

  RatingAction callback;
};

class CustomRatingPopUp : public AnswerPopUp {
 public:
  void Rate();
  void Dismiss() override;

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  bool AnswerOrWarn(bool rated);

  Ref<Button> continueButton;
  Ref<Button> dismissButton;
};

class NotificationPermissionPopup : public AnswerPopUp {
 public:
  void SetDogDescription();
  void SetFruitDescription();
  void InitializeNotifications();
  void Dismiss() override;

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  Ref<Button> confirmButton;
  Ref<Button> dismissButton;
  Ref<LocalizedText> permissionDescription;
};

}  // namespace tg
