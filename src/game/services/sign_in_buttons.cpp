/*
 * Ties the game-services buttons to the sign-in state and the build's platform. The state is
 * polled every frame, so the buttons follow a sign-in whenever it finishes. Signing out goes
 * through a prompt that is given OnSignOutConfirm to call. The platform buttons are set once, at
 * start.
 */
#include "game/services/sign_in_buttons.h"

#include "engine/text/localization.h"
#include "engine/ui/widgets.h"
#include "game/services/services_sign_in_handler.h"
#include "game/ui/menus/two_step_system.h"
#include "platform/build_settings.h"
#include "platform/platform.h"
#include "platform/system_dialogs.h"

namespace tg {
namespace {

void ShowOnlyOn(TargetPlatform platform, SceneObject* button) {
  // Both platform buttons are optional fields, so a missing one is logged and skipped.
  if (!button) return LogWarning("The game-services button for {} is not set.", EnumName(platform));
  button->SetActive(platform == kTargetPlatform);
}

}  // namespace

REGISTER_COMPONENT(UI_SignInAndOutButtons);
REGISTER_COMPONENT(UI_SignInNeededButton);
REGISTER_COMPONENT(UI_GameServicesButtonHandler);

void UI_SignInAndOutButtons::Describe(Fields& fields) {
  REQUIRED_FIELD(SignInButton);
  REQUIRED_FIELD(SignOutButton);
  OPERATION(SignIn);
  OPERATION(SignOut);
}

void UI_SignInAndOutButtons::OnFrame() {
  // Read once per frame, so the two buttons cannot disagree and exactly one is active.
  const bool isSignedIn = ServicesSignInHandler::IsSignedIn();
  SignInButton->SetActive(!isSignedIn);
  SignOutButton->SetActive(isSignedIn);
}

// No callback is needed, as OnFrame picks up the result.
void UI_SignInAndOutButtons::SignIn() { ServicesSignInHandler::SignIn(); }

void UI_SignInAndOutButtons::SignOut() {
  TwoStepSystem* prompt = TwoStepSystemHandler::OpenTwoStepPrompt_Basic(
      "Verifications/SignOutCheck", {}, OnSignOutConfirm);
  if (prompt) prompt->SortAbove(SignOutButton);
}

void UI_SignInAndOutButtons::OnSignOutConfirm() {
  ServicesSignInHandler::SignOut();
  Platform().alerts->Toast(Localization::GetTranslation("Verifications/SignOutNotification"));
}

void UI_SignInNeededButton::OnStart() { achievementButton = GetComponent<Button>(); }

void UI_SignInNeededButton::OnFrame() {
  // An object without a Button is left alone.
  if (achievementButton) achievementButton->SetInteractable(ServicesSignInHandler::IsSignedIn());
}

void UI_GameServicesButtonHandler::Describe(Fields& fields) {
  FIELD(androidButton);
  FIELD(iosButton);
}

void UI_GameServicesButtonHandler::OnStart() {
  // Each call also hides its button on other platforms: an Android build deactivates iosButton.
  ShowOnlyOn(TargetPlatform::Android, androidButton);
  ShowOnlyOn(TargetPlatform::Ios, iosButton);
}

}  // namespace tg
