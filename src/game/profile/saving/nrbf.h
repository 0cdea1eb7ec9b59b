// Turns a tree of save chunks into an [MS-NRBF] object-graph stream and back.
#pragma once

#include <optional>
#include <string>

#include "engine/base/byte_stream.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

Bytes WriteNrbf(const SaveChunk& root);

// With neither a chunk nor an error, the stream is sound but holds something else than a chunk.
struct NrbfResult {
  std::optional<SaveChunk> chunk;
  std::string error;
};

// Safe on any bytes: time and memory are bounded by the stream's length, and no name in the stream
// makes anything but chunks and their entries.
NrbfResult ReadNrbf(ByteView stream);

}  // namespace tg
