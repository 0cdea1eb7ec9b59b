// Runs frames against the clock, and reports how their times are spread.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

namespace tg {

// Opens the window as the shipped program does before its first frame: with every shader compiled.
void OpenWindow();

// Draws the screen and waits for the rasteriser. Gives the number of triangles.
int DrawAndWait();

class FrameTimes {
 public:
  void RunFrame(bool draw = true);
  // Adds `median`, `p99` and `worst`, in milliseconds, and the most `triangles` in a frame; and
  // the medians of where a frame's time goes: `update` (the game), `submit` (the drawing calls,
  // which on a software rasteriser do the vertices) and `wait` (for the rasteriser's threads).
  void Report(benchmark::State& state);

 private:
  std::vector<double> milliseconds;
  std::vector<double> updates;
  std::vector<double> submits;
  std::vector<double> waits;
  int mostTriangles = 0;
};

}  // namespace tg
