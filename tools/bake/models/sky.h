// Paints the six faces of a sky recipe (docs/drawing.md).
#pragma once

#include <array>

#include "engine/assets/node.h"
#include "engine/render/texture.h"

namespace tg {

inline constexpr std::array kSkyFaceNames{"Front", "Back", "Left", "Right", "Up", "Down"};

std::array<Pixels, kSkyFaceNames.size()> PaintSky(const Node& recipe);

}  // namespace tg
