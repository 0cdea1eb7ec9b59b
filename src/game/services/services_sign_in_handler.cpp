/*
 * Runs one sign-in attempt at a time and ends it on the platform's answer or the time-out,
 * whichever comes first. Both go through EndAttempt, where signInHandled lets the first one pass
 * and turns later ones away.
 */
#include "game/services/services_sign_in_handler.h"

#include "engine/base/preferences.h"
#include "platform/game_services.h"
#include "platform/platform.h"

namespace tg {

constexpr const char* kFailedSignInKey = "FailedSignIn";
constexpr const char* kTimedOut = "GSDEBUG: Services Timed Out";

REGISTER_COMPONENT(ServicesSignInHandler);

bool ServicesSignInHandler::IsSignedIn() { return Platform().signIn->IsSignedIn(); }

void ServicesSignInHandler::SignIn(SignedInAction callback) {
  ResetSignInFail();
  EnsureKeptInstance("Services Sign In Handler")->StartServicesSignIn(std::move(callback));
}

void ServicesSignInHandler::SignOut() {
  if (IsTryingToSignIn()) return;
  Platform().signIn->SignOut();
  // A deliberate sign-out is stored like a failure, so HasFailedSignInBefore holds until the next
  // SignIn clears it.
  TrackSignInFail();
}

bool ServicesSignInHandler::IsTryingToSignIn() { return instance && instance->isSigningIn; }

bool ServicesSignInHandler::HasFailedSignInBefore() {
  return Preferences::GetInt(kFailedSignInKey) > 0;
}

void ServicesSignInHandler::TrackSignInFail() {
  if (!HasFailedSignInBefore()) Preferences::SetInt(kFailedSignInKey, 1);
}

void ServicesSignInHandler::ResetSignInFail() { Preferences::SetInt(kFailedSignInKey, 0); }

void ServicesSignInHandler::StartServicesSignIn(SignedInAction callback) {
  if (isSigningIn) return;
  signedInCallback = std::move(callback);
  // The state is set before the platform is called: an answer arriving within that call would
  // otherwise find signInHandled still true and be dropped.
  isSigningIn = true;
  signInHandled = false;
  StartServicesTimeOutCount();
  LogInfo("GSDEBUG: Start Init Game Services");
  // An answer to an attempt that timed out must not end the attempt after it.
  Platform().signIn->SignIn([attempt = ++currentAttempt](bool succeeded) {
    if (instance && attempt == currentAttempt) instance->OnAnswer(succeeded);
  });
}

void ServicesSignInHandler::OnAnswer(bool succeeded) {
  if (succeeded) {
    EndAttempt("GSDEBUG: Services Sign in Success");
  } else if (EndAttempt("GSDEBUG: Services Sign in Failed")) {
    TrackSignInFail();
  }
}

void ServicesSignInHandler::StartServicesTimeOutCount() {
  // Without this, the timer of an attempt that was answered early could cut the next one short.
  timeOutRoutine.Stop();
  timeOutRoutine = StartRoutine(TimeOut());
}

Routine ServicesSignInHandler::TimeOut() {
  co_await RealSeconds(SERVICES_SIGN_IN_TIMEOUT_TIME);
  EndAttempt(kTimedOut);
}

void ServicesSignInHandler::SignInTimeoutPromptHandler(int) { EndAttempt(kTimedOut); }

bool ServicesSignInHandler::EndAttempt(const char* outcome) {
  if (std::exchange(signInHandled, true)) return false;
  Log(LogLevel::Info, outcome);
  isSigningIn = false;
  // The callback is moved out, and isSigningIn cleared, before it runs, so it may itself start a
  // new attempt with its own callback.
  if (const auto callback = std::exchange(signedInCallback, {})) callback();
  return true;
}

}  // namespace tg
