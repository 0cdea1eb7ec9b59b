/*
 * Keeps a set of toggles to one choice by listening to each toggle's changes. Code and taps both
 * arrive in ToggleChanged, which switches the others off and raises the event when the index
 * really changes.
 */
#include "game/studio/kel_toggle_group.h"

#include "engine/ui/widgets.h"

namespace tg {

void KelToggleGroup::Describe(Fields& fields) {
  REQUIRED_FIELD(toggles);
  FIELD(allowAllTogglesOff);
  OPERATION(SetActiveToggleIndex);
}

void KelToggleGroup::OnCreated() {
  for (int i = 0; i < GetNumberOfToggles(); ++i) {
    // Set before the listener is added, so this group does not react to its own starting state.
    toggles[i]->SetIsOn(i == 0);
    toggles[i]->OnValueChanged.Add(this, [this, i](bool on) { ToggleChanged(i, on); });
  }
}

void KelToggleGroup::SetActiveToggleIndex(int newIndex) {
  if (newIndex < 0 || newIndex >= GetNumberOfToggles()) return LogError("Invalid Toggle Index");
  toggles[newIndex]->SetIsOn(true);
}

void KelToggleGroup::SetAllTogglesOff() {
  for (Toggle* toggle : toggles) {
    // Comes before switching off: ToggleChanged takes an interactable active toggle going off for
    // a tap and would turn it on again.
    toggle->SetInteractable(false);
    toggle->SetIsOn(false);
  }
}

// The first toggle starts on and interactable; a tap on it must not leave nothing chosen.
void KelToggleGroup::ToggleChanged(int index, bool newValue) {
  if (!newValue) {
    const bool wasTappedOff = index == activeToggleIndex && toggles[index]->IsInteractable();
    // Turning it back on re-enters this method with the same index, which locks the toggle but
    // raises no event.
    if (wasTappedOff && !allowAllTogglesOff) toggles[index]->SetIsOn(true);
    return;
  }
  // The new index is stored first, so the toggles switched off below are no longer the active one
  // and stay off.
  const int previous = std::exchange(activeToggleIndex, index);
  for (Toggle* other : toggles) {
    if (other == toggles[index] || !other->IsOn()) continue;
    other->SetIsOn(false);
    if (!allowAllTogglesOff) other->SetInteractable(true);
  }
  if (!allowAllTogglesOff) toggles[index]->SetInteractable(false);
  if (index != previous) OnSelectedIndexChanged.Raise(index);
}

REGISTER_COMPONENT(KelToggleGroup);

}  // namespace tg
