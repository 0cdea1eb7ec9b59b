// Starts the engine's systems and runs them frame by frame. It needs no window.
#pragma once

#include <cstdint>
#include <string>

namespace tg {

struct EngineOptions {
  std::string dataFolder;
  std::string assetFolder;  // Empty: "streaming-assets" beside the program.
  std::string language;     // Empty: the device's.
  uint64_t seed = 1;
};

class Engine {
 public:
  // False, with an error logged, if the data folder or the bundles are unusable.
  static bool Start(const EngineOptions& options);
  static void RunFrame(double realSeconds);
  // Draws the state that the last frame left. It needs an open Window.
  static void Draw();
  // Tells the game that it is quitting, then removes every object.
  static void Stop();
};

}  // namespace tg
