// Turns the back key into a call of its listeners, a back step of the menus, or the exit prompt.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class SoundEffect;

class AndroidBackButtonHandler : public Component {
 public:
  using Callback = Event<>;

  // A listener is (this, &Class::Operation). While there is one, it alone gets the key.
  static void AddListener(auto... listener) { OnPressed.Add(listener...); }
  // For what prompts and panels open over: it gets the key only while none of them listens.
  static void AddUnderlyingListener(auto... listener) { OnPressedUncovered.AddUnique(listener...); }
  static void RemoveListener(auto... listener) {
    OnPressed.Remove(listener...);
    OnPressedUncovered.Remove(listener...);
  }
  static std::string DebugInvocationList();

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  void AskToExit();
  void StepBack() const;

  const SoundEffect* backSound = nullptr;  // The on-screen back arrow's.

  static inline Callback OnPressed;
  static inline Callback OnPressedUncovered;
  Ref<Component> twoStep;
  bool wasPaused = false;
};

}  // namespace tg
