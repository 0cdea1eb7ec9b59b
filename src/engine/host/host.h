// Runs the engine in a real window on this machine, on the real clock.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace tg {

class Host {
 public:
  // Fills in `Device()` from the machine, and answers the game's requests from then on.
  static void Attach();
  // The user's folder for this application's data.
  static std::string DefaultDataFolder(const std::string& applicationName);
  // Portrait, and small enough for the desktop.
  static glm::ivec2 DefaultWindowSize();
  // Runs paced frames in the open window until the application quits.
  static void Run();
};

}  // namespace tg
