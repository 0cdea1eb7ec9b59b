// The one window, with its OpenGL ES 3.0 context, and the events that it receives.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace tg {

struct Pixels;

class Window {
 public:
  enum class Kind { Visible, Offscreen };

  // False, with an error logged, if there is no display or no OpenGL ES 3.0.
  static bool Open(const std::string& title, glm::ivec2 size, Kind kind);
  static bool IsOpen();
  static void SetIcon(const Pixels& icon);
  static void Close();
  // Up to `count` GL contexts that share the window's objects, each on a hidden window of its own,
  // or none where the driver makes none. All but the first are made on a thread of their own after
  // this returns. A function for each waits until its context has been made, makes it current on
  // the thread that calls it (true) or lets it go there (false), and says whether that worked; the
  // thread is then done with SDL.
  static std::vector<std::function<bool(bool)>> OpenSideContexts(int count);
  static void CloseSideContexts();
  // Feeds touches, keys, focus and size changes to the engine.
  static void PollEvents();
  static void Present();
  // The bottom left of the picture. A window wider than 3:4 has a bar on either side.
  static glm::ivec2 PictureOrigin();
};

// "540x960"; empty unless both sides are of a sensible size.
std::optional<glm::ivec2> ParseScreenSize(std::string_view text);

}  // namespace tg
