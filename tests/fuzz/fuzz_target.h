// What each fuzz target supplies to fuzz_main.cpp.
#pragma once

#include "engine/base/byte_stream.h"

namespace tg {

// A sound input, from which truncations and mutations are made.
Bytes FuzzSeed();
// Must end in a value or an orderly error, whatever the bytes.
void Fuzz(ByteView input);

}  // namespace tg
