// Small operations on text that do not depend on the player's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tg {

// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
// Empty unless the whole text is one finite number.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace tg
