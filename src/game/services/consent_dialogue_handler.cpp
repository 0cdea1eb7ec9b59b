/*
 * Finds out whether the player is in the EEA and, if so, asks for consent. At start-up a stored
 * consent completes at once; otherwise the region check leads to ShowStartUpDialogue, and
 * ConsentComplete handles the button pressed. The state is static: completedCallback waits through
 * these steps and is emptied before it is called, manualPopUp separates a manual request from
 * start-up, and currentRegionCheck tells a late region answer from the current one.
 */
#include "game/services/consent_dialogue_handler.h"

#include "engine/base/preferences.h"
#include "engine/scene/app.h"
#include "engine/text/localization.h"
#include "game/services/service_waits.h"
#include "platform/build_settings.h"
#include "platform/platform.h"
#include "platform/system_dialogs.h"

namespace tg {
namespace {

constexpr const char* kConsentSetKey = "ConsentSet";
constexpr const char* kPrivacyButton = "PRIVACY_BUTTON";
constexpr const char* kAcceptButton = "ACCEPT_BUTTON";
constexpr float kReopenDelay = 0.5f;

std::string Text(const char* term) { return Localization::GetTranslation(term); }

Routine ShowDialogueAgain() {
  co_await RealSeconds(kReopenDelay);
  ConsentDialogueHandler::ShowStartUpDialogue(EEARegionStatus::InEEA);
}

}  // namespace

REGISTER_COMPONENT(UI_PrivacyButtonHandler);

void ConsentDialogueHandler::ShowStartUpDialogueIfNotSet(ConsentCompleteAction callback) {
  completedCallback = std::move(callback);
  manualPopUp = false;
  if (!HasSetConsent()) return CheckForUseOfConsent(ShowStartUpDialogue);
  if (const auto completed = std::exchange(completedCallback, {})) completed();
}

void ConsentDialogueHandler::ShowManualConsentPopUp() {
  completedCallback = {};
  manualPopUp = true;
  ShowStartUpDialogue(EEARegionStatus::InEEA);
}

void ConsentDialogueHandler::CheckForUseOfConsent(RegionCallback callback) {
  regionChecked = false;
  // Numbers the check, so that answers to an earlier one can be told apart. If check 1 is still
  // open when check 2 begins, the answer to 1 is dropped and its time-out routine ends, as 1 is no
  // longer the current number.
  const int check = ++currentRegionCheck;
  InstanceCheck().StartRoutine(TimeOutRegionCheck(callback, check));
  Platform().consent->CheckRegion(
      [callback, check](EEARegionStatus status) { AnswerRegionCheck(check, status, callback); });
}

Routine ConsentDialogueHandler::TimeOutRegionCheck(RegionCallback callback, int check) {
  const auto isAnswered = [check] { return regionChecked || check != currentRegionCheck; };
  co_await UntilOrTimeOut(isAnswered, TIME_TO_WAIT_FOR_REGION_CHECK);
  // The wait ends on an answer and on the time-out alike, so the condition is tested again to tell
  // which it was.
  if (isAnswered()) co_return;
  LogWarning("Region Check Timed Out");
  EEARegionCallback(EEARegionStatus::Unknown, callback);
}

// An answer that comes after a later check has begun belongs to neither.
void ConsentDialogueHandler::AnswerRegionCheck(int check, EEARegionStatus status,
                                               const RegionCallback& callback) {
  if (check != currentRegionCheck) return LogWarning("Already Checked Region");
  EEARegionCallback(status, callback);
}

void ConsentDialogueHandler::EEARegionCallback(EEARegionStatus status,
                                               const RegionCallback& callback) {
  // Tests and sets in one step: the time-out or the service's answer, whichever is first, is
  // passed on and the other is dropped.
  if (std::exchange(regionChecked, true)) return LogWarning("Already Checked Region");
  if (!callback) return LogWarning("NO CALLBACK");
  callback(status);
}

void ConsentDialogueHandler::ShowStartUpDialogue(EEARegionStatus status) {
  if (status == EEARegionStatus::InEEA) {
    return Platform().consent->ShowDialog(GetLocalizedDialogue(), manualPopUp, ConsentComplete);
  }
  // Unknown is treated like a place outside the region. No consent is stored here, so the next
  // start checks the region again.
  if (const auto completed = std::exchange(completedCallback, {})) completed();
}

ConsentDialog ConsentDialogueHandler::GetLocalizedDialogue() {
  constexpr std::array<float, 4> white{1, 1, 1, 1}, blue{0, 0, 1, 1}, green{0, 1, 0, 1};
  // The button ids come back in ConsentComplete, so they stay the same in every language while the
  // labels are translated.
  return {Text("Consent/DialogTitle"),
          {Text("Consent/GeneralDescription"),
           ConsentButton{kPrivacyButton, Text("Consent/DialogTitle"), white, blue}, "\n",
           ConsentButton{kAcceptButton, Text("Consent/AcceptButton"), white, green}}};
}

void ConsentDialogueHandler::ConsentComplete(const std::string& buttonId) {
  if (buttonId == kPrivacyButton) App::OpenUrl(BuildSettings::privacyPolicyUrl);
  // After the privacy policy the dialogue returns in half a second, manual or not. A manual one
  // closed in another way stays closed and leaves the stored consent as it was.
  if (buttonId != kAcceptButton) {
    // Start-up waits for acceptance, so its dialogue comes back however it was closed.
    if (buttonId == kPrivacyButton || !manualPopUp)
      InstanceCheck().StartRoutine(ShowDialogueAgain());
    return;
  }
  LogInfo("CONSENT COMPLETE");
  Platform().consent->GrantAdDataPrivacyConsent();
  // Stored before the callback runs, so that HasSetConsent already reflects the acceptance for
  // whatever it starts.
  ConsentHasBeenSet();
  if (const auto completed = std::exchange(completedCallback, {})) completed();
  if (manualPopUp) {
    Platform().alerts->Alert(Text("Verifications/ConsentChangeTitle"),
                             Text("Verifications/ConsentChangeDesc"),
                             Text("Verifications/ConsentChangeConfirm"));
  }
}

bool ConsentDialogueHandler::HasSetConsent() { return Preferences::GetInt(kConsentSetKey) > 0; }

void ConsentDialogueHandler::ConsentHasBeenSet() { Preferences::SetInt(kConsentSetKey, 1); }

ConsentDialogueHandler& ConsentDialogueHandler::InstanceCheck() {
  return *EnsureKeptInstance("Consent Dialogue Handler Instance");
}

void UI_PrivacyButtonHandler::OnStart() {
  Object()->SetActive(false);
  ConsentDialogueHandler::CheckForUseOfConsent(
      [control = Ref<SceneObject>(Object())](EEARegionStatus status) {
        // The answer can take up to three seconds, and the control may have been destroyed by
        // then.
        if (!control) return;
        status == EEARegionStatus::InEEA ? control->SetActive(true) : control->Destroy();
      });
}

}  // namespace tg
