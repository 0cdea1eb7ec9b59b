// A frame of the busiest page, drawn over the main menu, at 540 x 960.
#include <benchmark/benchmark.h>

#include "app/start_game.h"
#include "engine/render/renderer.h"
#include "game/ui/menus/ui_handler.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

void StoreFrame(benchmark::State& state) {
  StartGame();
  Playtest::Execute("boot");
  Playtest::Execute("skip-tutorials");
  UIHandler::OpenMenu_PremiumStoreMenu();
  Playtest::Wait(1);
  Playtest::Screenshot();
  for (auto _ : state) {
    Playtest::RunFrame();
    state.counters["draws"] = Renderer::DrawFrame().draws;
    Renderer::ReadPixels(0, 0, 1, 1);  // Waits for the rasteriser.
  }
}
BENCHMARK(StoreFrame)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
}  // namespace tg
