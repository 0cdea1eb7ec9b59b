// Colours written as text.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace tg {

// Empty unless the text is "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace tg
