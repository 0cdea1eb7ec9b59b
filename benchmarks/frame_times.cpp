#include "frame_times.h"

#include <algorithm>
#include <chrono>

#include "engine/render/renderer.h"
#include "playtest/playtest.h"

namespace tg {

void OpenWindow() {
  Playtest::EnsureWindow();
  Renderer::CompileShaders();
}

int DrawAndWait() {
  const int triangles = Renderer::DrawFrame().triangles;
  Renderer::ReadPixels(0, 0, 1, 1);
  return triangles;
}

void FrameTimes::RunFrame(bool draw) {
  const auto start = std::chrono::steady_clock::now();
  Playtest::RunFrame();
  if (draw) mostTriangles = std::max(mostTriangles, DrawAndWait());
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  milliseconds.push_back(took.count());
}

void FrameTimes::Report(benchmark::State& state) {
  std::ranges::sort(milliseconds);
  state.counters["median"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst"] = milliseconds.back();
  state.counters["triangles"] = mostTriangles;
}

}  // namespace tg
