// The markup that texts may carry:
//   <sprite name="money">      an icon in the line
//   <color=#FF2E2E>…</color>   RRGGBB or RRGGBBAA
//   <uppercase>…</uppercase>   also spelt <allcaps>
//   <lt>                       a plain "<"
// A closing tag with no opener is ignored. Anything else that looks like a tag is shown as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tg {

// A stretch of text of one look, or a single icon.
struct TextSpan {
  std::string text;
  std::string sprite;
  std::optional<Color> color;
  bool upperCase = false;
};

std::vector<TextSpan> ParseRichText(std::string_view markup);

// The words alone, without tags and icons.
std::string StripRichText(std::string_view markup);

// Markup that shows `text` letter for letter on one line. For anything that comes from outside.
std::string EscapeRichText(std::string_view text);

}  // namespace tg
