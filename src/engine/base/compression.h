// Packs bytes small, for keeping on disk or in memory until they are needed.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace tg {

std::string Deflate(std::string_view plain);
// False unless the bytes are whole and fill `plain` exactly.
bool Inflate(std::string_view deflated, std::span<std::byte> plain);

// Unpacks deflated bytes a piece at a time, so that the whole need never be in memory at once.
// The deflated bytes must outlive it.
class Inflater {
 public:
  explicit Inflater(std::string_view deflated);
  ~Inflater();
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  // Fills `next`; false if the bytes are damaged or end first, and from then on.
  bool Read(std::span<std::byte> next);
  // Whether the bytes end where the reading has got to.
  bool IsAtEnd();

 private:
  struct Stream;
  std::unique_ptr<Stream> stream;
  bool failed = false;
  bool ended = false;
};

}  // namespace tg
