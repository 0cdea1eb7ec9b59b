// libFuzzer's entry points. The last argument is the corpus folder.
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "fuzz_target.h"

void tg::Log(LogLevel, const std::string&) {}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  const tg::Bytes seed = tg::FuzzSeed();
  // Each truncation is a copy, so that a read past its end is caught.
  for (auto end = seed.begin(); end != seed.end(); ++end) tg::Fuzz(tg::Bytes(seed.begin(), end));
  tg::WriteFileAtomically(std::string((*argv)[*argc - 1]) + "/seed", tg::AsText(seed));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tg::Fuzz({data, size});
  return 0;
}
