// One line of text that the player types. A tap starts the typing; Enter, or a touch anywhere
// else, ends it.
#pragma once

#include "engine/ui/widgets.h"

namespace tg {

class Text;

class TextInput : public Widget {
 public:
  TextInput() { pressedScale = 1; }

  const std::string& GetText() const { return value; }
  void SetText(std::string newValue);

  void Describe(Fields& fields) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnFrame() override;
  void OnDisabled() override;

 protected:
  void ShowState() override;

 private:
  void SetTyping(bool typing);
  bool IsTouchedElsewhere() const;

  std::string value;
  Ref<Text> text;
  Ref<SceneObject> placeholder;  // Shown while it is empty and idle.
  int maxLength = 24;            // Bytes.
  bool isTyping = false;
};

}  // namespace tg
