/*
 * Turns a hex colour into four floats.
 */
#include "engine/base/hex_color.h"

#include <charconv>
#include <cstdint>

namespace tg {

std::optional<Color> ParseHexColor(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // Six digits get an opaque alpha appended: "#FF8000" becomes FF8000FF, so both forms unpack
  // alike.
  if (!hasAlpha) bits = bits << 8 | 255;
  return Color(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.f;
}

}  // namespace tg
