// One font file: which letters it has, how they follow each other, and their shapes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Distance fields are made at this many pixels to the em and reach this many pixels past the edge.
constexpr int kFieldEmPixels = 64;
constexpr int kFieldSpreadPixels = 13;

// A glyph as distances to its edge: 128 on it, more inside. Rows run from the bottom up.
struct GlyphField {
  int width = 0;
  int height = 0;
  int left = 0;  // pixels from the pen to the left edge
  int top = 0;   // pixels from the baseline up to the top edge
  std::vector<uint8_t> distances;
};

class Typeface {
 public:
  // Lengths are in ems.
  struct Glyph {
    uint32_t id;
    uint32_t source;  // index of its first code unit in the shaped text
    float advance;
    float offsetX;
    float offsetY;
  };

  // Bytes that are no font give a typeface without letters. `thinning` is taken off every edge.
  explicit Typeface(std::string file, float thinning = 0);
  ~Typeface();

  bool Has(char32_t letter) const;
  std::vector<Glyph> Shape(std::u16string_view text) const;
  GlyphField MakeField(uint32_t glyph) const;

 private:
  struct Libraries;

  std::string file;
  float thinning;  // Ems.
  std::unique_ptr<Libraries> libraries;
};

}  // namespace tg
