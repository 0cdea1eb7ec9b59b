/*
 * Compresses and unpacks zlib data held in memory. Inflate is a single Read of the whole followed
 * by IsAtEnd; Inflater carries the zlib state between reads, and once it has failed it stays
 * failed.
 */
#include "engine/base/compression.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace tg {

std::string Deflate(std::string_view plain) {
  // Room for the worst case, so compress2 cannot run out; it then sets `size` to the length really
  // used.
  uLongf size = compressBound(plain.size());
  std::string deflated(size, 0);
  compress2(reinterpret_cast<Bytef*>(deflated.data()), &size,
            reinterpret_cast<const Bytef*>(plain.data()), plain.size(), Z_BEST_SPEED);
  return deflated.substr(0, size);
}

bool Inflate(std::string_view deflated, std::span<std::byte> plain) {
  Inflater inflater(deflated);
  return inflater.Read(plain) && inflater.IsAtEnd();
}

struct Inflater::Stream {
  z_stream z{};
};

Inflater::Inflater(std::string_view deflated) : stream(std::make_unique<Stream>()) {
  z_stream& z = stream->z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(deflated.data()));
  z.avail_in = static_cast<uInt>(deflated.size());
  // zlib counts its input in 32 bits, so longer input fails here without being started.
  failed = deflated.size() > UINT32_MAX || inflateInit(&z) != Z_OK;
}

// Safe also when the start failed: the stream then has no state to free.
Inflater::~Inflater() { inflateEnd(&stream->z); }

bool Inflater::Read(std::span<std::byte> next) {
  z_stream& z = stream->z;
  while (!failed && !next.empty()) {
    // The stream ended with part of `next` still unfilled.
    if (ended) {
      failed = true;
      break;
    }
    const size_t piece = std::min<size_t>(next.size(), UINT32_MAX);
    z.next_out = reinterpret_cast<Bytef*>(next.data());
    z.avail_out = static_cast<uInt>(piece);
    const int result = inflate(&z, Z_NO_FLUSH);
    next = next.subspan(piece - z.avail_out);
    if (result == Z_STREAM_END) {
      ended = true;
    } else if (result != Z_OK) {
      failed = true;
    }
  }
  return !failed;
}

bool Inflater::IsAtEnd() {
  if (failed) return false;
  if (!ended) {
    // The stream's end may still lie ahead of bytes that it has not yet had to look at.
    std::byte extra{};
    z_stream& z = stream->z;
    // Offers room for one byte: a finished stream reports its end and leaves it unused. If a byte
    // does come out, it is lost to later reads, so the reader fails.
    z.next_out = reinterpret_cast<Bytef*>(&extra);
    z.avail_out = 1;
    const int result = inflate(&z, Z_NO_FLUSH);
    ended = result == Z_STREAM_END && z.avail_out == 1;
    if (!ended) failed = true;
  }
  return ended;
}

}  // namespace tg
