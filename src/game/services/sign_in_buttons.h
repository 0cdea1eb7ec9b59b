// The settings page's controls for game services.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Button;

// Shows whichever of the two applies.
class UI_SignInAndOutButtons : public Component {
 public:
  void SignIn();
  void SignOut();
  static void OnSignOutConfirm();

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<SceneObject> SignInButton;
  Ref<SceneObject> SignOutButton;
};

// Makes its object's button work only while the player is signed in.
class UI_SignInNeededButton : public Component {
 public:
  void OnStart() override;
  void OnFrame() override;

 private:
  Ref<Button> achievementButton;
};

// Shows only the button of this build's platform.
class UI_GameServicesButtonHandler : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  Ref<SceneObject> androidButton;
  Ref<SceneObject> iosButton;
};

}  // namespace tg
