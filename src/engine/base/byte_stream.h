// Little-endian reading and writing of byte strings, for the save format and the zip reader.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tg {

static_assert(std::endian::native == std::endian::little,
              "numbers are copied as they lie in memory");

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void AppendValue(Bytes& bytes, T value) {
  const size_t at = bytes.size();
  bytes.resize(at + sizeof value);
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

inline void AppendBytes(Bytes& bytes, ByteView more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
}

// A cursor that never leaves its bytes: a read past the end gives zeros or nothing, and the reader
// stays failed from then on, so that a whole record can be read before one check.
class ByteReader {
 public:
  explicit ByteReader(ByteView bytes, size_t position = 0) : bytes(bytes) { Take(position); }

  ByteView Take(size_t count) {
    if (failed || count > Remaining()) {
      failed = true;
      return {};
    }
    position += count;
    return bytes.subspan(position - count, count);
  }

  template <class T>
  requires std::is_arithmetic_v<T> || std::is_enum_v<T> T Read() {
    T value{};
    const ByteView source = Take(sizeof value);
    if (!source.empty()) std::memcpy(&value, source.data(), sizeof value);
    return value;
  }

  size_t Remaining() const { return bytes.size() - position; }
  bool Failed() const { return failed; }

 private:
  ByteView bytes;
  size_t position = 0;
  bool failed = false;
};

}  // namespace tg
