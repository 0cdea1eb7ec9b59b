// Makes a fixed set of toggles one choice.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Toggle;

inline namespace KelUI {

class KelToggleGroup : public Component {
 public:
  using ToggleGroupEvent = Event<int>;
  ToggleGroupEvent OnSelectedIndexChanged;
  std::vector<Ref<Toggle>> toggles;

  void SetActiveToggleIndex(int newIndex);
  // Also makes them all not interactable. The active index is kept.
  void SetAllTogglesOff();
  int GetNumberOfToggles() const { return static_cast<int>(toggles.size()); }
  int GetActiveToggleIndex() const { return activeToggleIndex; }
  void ToggleChanged(int index, bool newValue);

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  bool allowAllTogglesOff = false;
  int activeToggleIndex = 0;
};

}  // namespace KelUI
}  // namespace tg
