#include "game/core/sound_effects_ui.h"

#include "engine/ui/widgets.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/haptics_handler.h"

namespace tg {

REGISTER_COMPONENT(SoundEffectsUI);

void SoundEffectsUI::Describe(Fields& fields) { FIELD(submitSound); }

// A button is asked through its event: by the time that the click came here, the button's own
// action might have hidden or locked it.
void SoundEffectsUI::OnCreated() {
  m_Button = GetComponent<Button>();
  if (m_Button) m_Button->OnClick.Add(this, &SoundEffectsUI::OnSubmit);
}

void SoundEffectsUI::OnPointerClick(const PointerEvent&) {
  if (!m_Button) OnSubmit();
}

void SoundEffectsUI::OnSubmit() { Submit(submitSound); }

void SoundEffectsUI::Submit(const SoundEffect* sound) {
  if (!sound) return;
  ++submitCount;
  AudioManager::PlaySound(sound);
  HapticsHandler::Vibrate(HapticsHandler::VibrateType::Selection);
}

}  // namespace tg
