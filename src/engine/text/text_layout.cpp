/*
 * Breaks glyphs into lines greedily and searches for the font size at which the lines fit. Glyph
 * widths stay in ems, so a size is tried by dividing the box's width by it and breaking again,
 * with no new shaping. `FitText` judges each attempt by `Fits`, which also refuses a layout that
 * had to split a word.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <limits>

namespace tg {
namespace {

using Kind = ShapedGlyph::Kind;

// A box that was sized from its text must fit it in spite of rounding.
constexpr float kSlack = 0.5f;
constexpr float kFontSizeStep = 0.5f;

// Trailing spaces go before the sum, so they count for neither width nor alignment.
TextLine MakeLine(std::span<const ShapedGlyph> glyphs, size_t begin, size_t end) {
  while (end > begin && glyphs[end - 1].kind == Kind::Space) --end;
  TextLine line{begin, end, 0};
  for (size_t i = begin; i < end; ++i) line.width += glyphs[i].advance;
  return line;
}

}  // namespace

float TextLayout::Width() const {
  float widest = 0;
  for (const TextLine& line : lines) widest = std::max(widest, line.width);
  return widest * fontSize;
}

float TextLayout::Height() const {
  if (lines.empty()) return 0;
  return (kFirstLineHeight + kLineHeight * static_cast<float>(lines.size() - 1)) * fontSize;
}

bool TextLayout::Fits(const TextBox& box) const {
  return !splitsWord && Width() <= box.width + kSlack && Height() <= box.height + kSlack;
}

TextLayout BreakLines(std::span<const ShapedGlyph> glyphs, float fontSize, float width) {
  TextLayout layout{{}, fontSize, false};
  // The width in ems: a box of 200 at size 40 has room for 5.0125.
  const float room = (width + kSlack) / fontSize;
  size_t lineStart = 0;
  size_t lastChance = 0;
  float pen = 0;
  const auto startLine = [&](size_t at) {
    lineStart = lastChance = at;
    pen = 0;
  };
  for (size_t i = 0; i < glyphs.size();) {
    const ShapedGlyph& glyph = glyphs[i];
    if (glyph.mayStartLine) lastChance = i;
    if (glyph.kind == Kind::LineBreak) {
      layout.lines.push_back(MakeLine(glyphs, lineStart, i));
      // The line break itself belongs to no line.
      startLine(++i);
    } else if (glyph.kind != Kind::Space && i > lineStart && pen + glyph.advance > room) {
      // With no chance since the line's start, the word is split right here. Otherwise the loop
      // goes back: for "ab cd" with advances of 1 and room for 4, "d" does not fit, so the line
      // ends after "ab" and "c" is read again on the next.
      layout.splitsWord |= lastChance == lineStart;
      if (lastChance > lineStart) i = lastChance;
      layout.lines.push_back(MakeLine(glyphs, lineStart, i));
      startLine(i);
    } else {
      pen += glyph.advance;
      ++i;
    }
  }
  // A line break at the very end adds no empty line after it.
  if (lineStart < glyphs.size()) layout.lines.push_back(MakeLine(glyphs, lineStart, glyphs.size()));
  return layout;
}

TextLayout FitText(std::span<const ShapedGlyph> glyphs, const TextBox& box) {
  const float width = box.wrap ? box.width : std::numeric_limits<float>::infinity();
  TextLayout best = BreakLines(glyphs, box.maxFontSize, width);
  if (best.Fits(box) || box.minFontSize >= box.maxFontSize) return best;

  best = BreakLines(glyphs, box.minFontSize, width);
  // Halves the gap between a size that fits and one that does not. From 20 and 48 it tries 34,
  // which replaces whichever bound it matches, until they are at most 0.5 apart. If even the
  // smallest size does not fit, it is returned as it is.
  for (float tooBig = box.maxFontSize; best.Fits(box) && tooBig - best.fontSize > kFontSizeStep;) {
    TextLayout between = BreakLines(glyphs, (best.fontSize + tooBig) / 2, width);
    if (between.Fits(box)) {
      best = std::move(between);
    } else {
      tooBig = between.fontSize;
    }
  }
  return best;
}

}  // namespace tg
