// What the game may know of the machine and the screen. The host fills it in; tests may change it.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace tg {

struct DeviceInfo {
  std::string dataFolder;     // Where everything that is kept across restarts goes.
  std::string locale = "en";  // Such as "pt-BR".
  std::string model = "Virtual device";
  int memoryMegabytes = 8192;
  bool isOnline = true;
  bool isKeyboardVisible = false;
  glm::ivec2 screenSize{540, 960};  // Pixels, without any bars beside the picture.
  float safeInsetTop = 0;           // Pixels.
  float safeInsetBottom = 0;
};

DeviceInfo& Device();

// In pixels, counted from the bottom left.
class Screen {
 public:
  static Vector2 Size() { return Device().screenSize; }
  static float Width() { return Size().x; }
  static float Height() { return Size().y; }
  static Rect SafeArea() {
    return {{0, Device().safeInsetBottom}, {Width(), Height() - Device().safeInsetTop}};
  }
};

}  // namespace tg
