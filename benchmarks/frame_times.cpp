/*
 * Splits the time of a frame into game update, drawing calls and rasterising, and turns the
 * samples into benchmark counters. RunFrame appends one sample for each part that it runs, and
 * Report sorts them in place once the frames are done. Reading back a single pixel makes the
 * caller wait until the rasteriser has finished, so that its work can be timed.
 */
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
  using Clock = std::chrono::steady_clock;
  const auto since = [](Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  const Clock::time_point start = Clock::now();
  Playtest::RunFrame();
  updates.push_back(since(start));
  if (draw) {
    const Clock::time_point drawn = Clock::now();
    mostTriangles = std::max(mostTriangles, Renderer::DrawFrame().triangles);
    submits.push_back(since(drawn));
    const Clock::time_point submitted = Clock::now();
    Renderer::ReadPixels(0, 0, 1, 1);
    waits.push_back(since(submitted));
  }
  milliseconds.push_back(since(start));
}

void FrameTimes::Report(benchmark::State& state) {
  std::ranges::sort(milliseconds);
  // Needs at least one frame. With 300 samples the median is index 150, and p99 is index 297, the
  // third slowest.
  state.counters["median"] = milliseconds[milliseconds.size() / 2];
  state.counters["p99"] = milliseconds[milliseconds.size() * 99 / 100];
  state.counters["worst"] = milliseconds.back();
  state.counters["triangles"] = mostTriangles;
  const auto median = [](std::vector<double>& times) {
    std::ranges::sort(times);
    // Frames run without drawing leave `submits` and `waits` empty, which reports 0.
    return times.empty() ? 0.0 : times[times.size() / 2];
  };
  state.counters["update"] = median(updates);
  state.counters["submit"] = median(submits);
  state.counters["wait"] = median(waits);
}

}  // namespace tg
