// Hands work from any thread to the start of the next frame.
#pragma once

#include <functional>

namespace tg {

class MainThread {
 public:
  static void Post(std::function<void()> work);
  // Runs what was posted before this call, in order.
  static void RunPosted();
};

}  // namespace tg
