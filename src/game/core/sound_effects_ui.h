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

 private:
  void OnSubmit();

  const SoundEffect* submitSound = nullptr;
  Ref<Button> m_Button;
};

}  // namespace tg
