/*
 * Polls the keyboard once a frame while typing is on and rebuilds the value from what came in.
 * Each edit passes through SetText, which trims it to the byte limit and ends in ShowState, where
 * the cursor bar is drawn but never stored. SetTyping switches typing and the on-screen keyboard
 * together.
 */
#include "engine/ui/text_input.h"

#include "engine/base/device.h"
#include "engine/input/input.h"
#include "engine/text/text.h"

namespace tg {
namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. They go first, then the lead byte: 61 C3 A9
// loses A9 and C3 and leaves 61.
void EraseLastCharacter(std::string& utf8) {
  while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void TextInput::Describe(Fields& fields) {
  Widget::Describe(fields);
  REQUIRED_FIELD(text);
  FIELD(value);
  FIELD(placeholder);
  FIELD(maxLength);
}

void TextInput::SetText(std::string newValue) {
  value = std::move(newValue);
  while (std::ssize(value) > maxLength) EraseLastCharacter(value);
  ShowState();
}

void TextInput::OnPointerClick(const PointerEvent&) { SetTyping(IsInteractable()); }

void TextInput::OnFrame() {
  if (!isTyping) return;
  std::string edited = value;
  if (Input::WasPressed(Key::Backspace)) EraseLastCharacter(edited);
  SetText(edited + Input::TypedText());
  if (Input::WasPressed(Key::Enter) || IsTouchedElsewhere()) SetTyping(false);
}

void TextInput::OnDisabled() {
  Widget::OnDisabled();
  SetTyping(false);
}

bool TextInput::IsTouchedElsewhere() const {
  return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
    return touch.phase == TouchPhase::Began &&
           !GetRectTransform()->ContainsScreenPoint(touch.position);
  });
}

void TextInput::SetTyping(bool typing) {
  // Without a change nothing happens, so disabling an idle input does not hide a keyboard that
  // another one raised.
  if (std::exchange(isTyping, typing) == typing) return;
  Device().isKeyboardVisible = typing;
  ShowState();
}

void TextInput::ShowState() {
  if (text) text->SetPlainText(isTyping ? value + "|" : value);
  if (placeholder) placeholder->SetActive(value.empty() && !isTyping);
}

REGISTER_COMPONENT(TextInput);

}  // namespace tg
