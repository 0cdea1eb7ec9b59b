// Turns the back key into a call of its listeners, a back step of the menus, or the exit prompt.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class AndroidBackButtonHandler : public Component {
 public:
  using Callback = Event<>;

  // A listener is (this, &Class::Operation). While there is one, it alone gets the key.
  static void AddListener(auto... listener) { OnPressed.Add(listener...); }
  static void RemoveListener(auto... listener) { OnPressed.Remove(listener...); }
  static std::string DebugInvocationList();

  void OnFrame() override;

 private:
  void AskToExit();

  static inline Callback OnPressed;
  Ref<Component> twoStep;
  bool wasPaused = false;
};

}  // namespace tg
