// Breaks shaped text into lines and finds the size at which they fit a box.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/text/text_shaping.h"

namespace tg {

// From baseline to baseline, in ems. A text's first line takes `kFirstLineHeight`.
constexpr float kLineHeight = 1.28f;
constexpr float kFirstLineHeight = 1.1f;

// Glyphs `begin` to `end`, without the spaces that trail them.
struct TextLine {
  size_t begin = 0;
  size_t end = 0;
  float width = 0;  // ems
};

struct TextBox {
  float width = 0;
  float height = 0;
  float minFontSize = 0;
  float maxFontSize = 0;
  bool wrap = true;

  bool operator==(const TextBox&) const = default;
};

struct TextLayout {
  std::vector<TextLine> lines;
  float fontSize = 0;
  bool splitsWord = false;

  float Width() const;
  float Height() const;
  bool Fits(const TextBox& box) const;
};

// A word that is wider than `width` is split wherever it must be.
TextLayout BreakLines(std::span<const ShapedGlyph> glyphs, float fontSize, float width);

// The layout at the greatest size that fits, or else at the smallest allowed.
TextLayout FitText(std::span<const ShapedGlyph> glyphs, const TextBox& box);

}  // namespace tg
