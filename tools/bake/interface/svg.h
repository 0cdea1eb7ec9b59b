// Draws an SVG document into pixels.
#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"

namespace tg {

// The size that the document states, in pixels; empty if it is broken or states none.
std::optional<glm::ivec2> MeasureSvg(const std::string& document);

// With `margin` pixels more on every side, which repeat the outermost ones. Empty for a broken
// document, with the reason in `error`.
std::optional<Pixels> DrawSvg(const std::string& document, glm::ivec2 size, int margin,
                              std::string& error);

}  // namespace tg
