// Turns a large picture of a shape into a small one of distances to its edge.
#pragma once

#include <cstdint>
#include <vector>

namespace tg {

// How much of each pixel the shape covers. It has this many pixels each way for one of the field.
struct Coverage {
  static constexpr int kOversampling = 4;

  Coverage(int fieldWidth, int fieldHeight);
  uint8_t& At(int x, int y) { return values[y * width + x]; }
  uint8_t At(int x, int y) const { return values[y * width + x]; }

  int width;
  int height;
  std::vector<uint8_t> values;
};

// 128 on the edge, 255 at `spread` pixels inside and 0 as far outside, after `thinning` pixels are
// taken off the shape. The shape must keep a field pixel clear of the borders.
std::vector<uint8_t> MakeDistanceField(const Coverage& shape, float spread, float thinning);

}  // namespace tg
