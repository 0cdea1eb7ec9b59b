// Signs the player in to game services, and remembers a failure so that later starts do not ask.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class ServicesSignInHandler : public Component, public Singleton<ServicesSignInHandler> {
 public:
  using SignedInAction = std::function<void()>;

  static constexpr float SERVICES_SIGN_IN_TIMEOUT_TIME = 15;  // Real seconds.

  static bool IsSignedIn();
  // Calls back once, on success, failure or time-out; never if an attempt is already running.
  static void SignIn(SignedInAction callback = {});
  // Ignored while an attempt runs.
  static void SignOut();
  static bool IsTryingToSignIn();

  static bool HasFailedSignInBefore();
  static void TrackSignInFail();
  static void ResetSignInFail();

  void StartServicesTimeOutCount();
  void SignInTimeoutPromptHandler(int buttonIndex);

  void OnCreated() override { ClaimInstance(); }

 private:
  void StartServicesSignIn(SignedInAction callback);
  void OnAnswer(bool succeeded);
  Routine TimeOut();
  bool EndAttempt(const char* outcome);

  SignedInAction signedInCallback;
  RoutineHandle timeOutRoutine;
  static inline int currentAttempt = 0;  // Counts attempts over every instance.
  bool isSigningIn = false;
  bool signInHandled = true;
};

}  // namespace tg
