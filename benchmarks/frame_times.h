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
  // Adds `median`, `p99` and `worst`, in milliseconds, and the most `triangles` in a frame.
  void Report(benchmark::State& state);

 private:
  std::vector<double> milliseconds;
  int mostTriangles = 0;
};

}  // namespace tg
