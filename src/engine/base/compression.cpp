#include "engine/base/compression.h"

#include <zlib.h>

namespace tg {

std::string Deflate(std::string_view plain) {
  uLongf size = compressBound(plain.size());
  std::string deflated(size, 0);
  compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
            reinterpret_cast<const Bytef*>(plain.data()), plain.size(), Z_BEST_SPEED);
  return deflated.substr(0, size);
}

bool Inflate(std::string_view deflated, std::span<std::byte> plain) {
  uLongf size = plain.size();
  return uncompress(reinterpret_cast<Bytef*>(plain.data()), &size,
                    reinterpret_cast<const Bytef*>(deflated.data()), deflated.size()) == Z_OK &&
         size == plain.size();
}

}  // namespace tg
