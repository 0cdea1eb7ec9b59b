// Turns markup into a row of glyphs and icons, each knowing whether a line may end before it.
#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tg {

class Typeface;

// The width that an icon takes in a line, in ems.
constexpr float kIconAdvance = 1.2f;

// Lengths are in ems.
struct ShapedGlyph {
  enum class Kind : uint8_t { Letter, Icon, Space, LineBreak };

  Kind kind = Kind::Letter;
  bool mayStartLine = false;
  const Typeface* face = nullptr;
  uint32_t id = 0;  // in `face`, or for an icon in `ShapedText::icons`
  float advance = 0;
  float offsetX = 0;
  float offsetY = 0;
  std::optional<Color> color;
};

struct ShapedText {
  std::vector<ShapedGlyph> glyphs;
  std::vector<std::string> icons;
  std::u32string missingLetters;
};

// Each letter comes from the first of `faces` that has it. `language` decides case and line breaks.
ShapedText ShapeText(std::string_view markup, std::span<const Typeface* const> faces,
                     const std::string& language);

// Every letter that showing `markup` can call for, in capitals too.
std::set<char32_t> LettersOf(std::string_view markup, const std::string& language);

}  // namespace tg
