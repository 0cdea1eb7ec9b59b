// The scene of showcase.yaml, which the tests look at and the benchmarks time.
#pragma once

namespace tg {

// Builds it and lets it settle.
void OpenShowcase();

}  // namespace tg
