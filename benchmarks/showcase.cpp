// A whole frame of a 3D scene under a busy page, at 540 x 960.
#include "support/showcase.h"

#include <benchmark/benchmark.h>

#include "engine/render/renderer.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

void ShowcaseFrame(benchmark::State& state) {
  OpenShowcase();
  Playtest::EnsureWindow();
  Renderer::DrawFrame();
  Renderer::ReadPixels(0, 0, 1, 1);
  const int rebuilds = Text::RebuildCount() + Layout::RebuildCount();
  for (auto _ : state) {
    Playtest::RunFrame();
    state.counters["draws"] = Renderer::DrawFrame().draws;
    Renderer::ReadPixels(0, 0, 1, 1);  // Waits for the rasteriser.
  }
  state.counters["rebuilds"] = Text::RebuildCount() + Layout::RebuildCount() - rebuilds;
}
BENCHMARK(ShowcaseFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

// What a letter costs the first time that it is drawn.
void NewGlyph(benchmark::State& state) {
  const Typeface& face = *Font::FacesFor("en").front();
  const uint32_t glyph = face.Shape(u"g").front().id;
  for (auto _ : state) benchmark::DoNotOptimize(face.MakeField(glyph));
}
BENCHMARK(NewGlyph)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace tg
