// The textures that hold every glyph drawn so far, each added when it is first needed.
#pragma once

#include <cstdint>

#include "engine/base/math.h"

namespace tg {

class Texture;
class Typeface;

struct AtlasGlyph {
  const Texture* texture = nullptr;  // None for a glyph with nothing to draw.
  Rect uv;
  Rect bounds;  // Ems from the pen, with room for an outline.
};

// Stays valid for the whole process.
const AtlasGlyph& FindGlyph(const Typeface& face, uint32_t glyph);

}  // namespace tg
