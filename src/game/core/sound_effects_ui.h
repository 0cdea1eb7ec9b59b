// The click and the little buzz of an interface control.
#pragma once

#include "engine/ui/pointer.h"

namespace tg {

class Button;
class SoundEffect;

class SoundEffectsUI : public Component, public IPointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnPointerClick(const PointerEvent& event) override;

  // What a control does when it is worked, by a finger or for the back key.
  static void Submit(const SoundEffect* sound);
  // How many controls have sounded: the back key sounds itself only when it worked none.
  static int SubmitCount() { return submitCount; }

 private:
  void OnSubmit();

  static inline int submitCount = 0;

  const SoundEffect* submitSound = nullptr;
  Ref<Button> m_Button;
};

}  // namespace tg
