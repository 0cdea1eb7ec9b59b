// Packs bytes small, for keeping on disk or in memory until they are needed.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tg {

std::string Deflate(std::string_view plain);
// False unless the bytes are whole and fill `plain` exactly.
bool Inflate(std::string_view deflated, std::span<std::byte> plain);

}  // namespace tg
