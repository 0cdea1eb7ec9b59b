// The two runtimes that have to be started before any other service is used.
#pragma once

#include <functional>

namespace tg {

// Both callbacks may be called on any thread.
class ServiceRuntime {
 public:
  virtual ~ServiceRuntime() = default;

  // The core carries analytics and purchases. `finished` is called on success and on failure.
  virtual void StartCore(std::function<void()> finished) = 0;
  virtual bool IsCoreInitialized() const = 0;
  // The wrapper carries game services, notifications and the system's dialogues.
  virtual void StartWrapper(std::function<void()> started) = 0;
};

}  // namespace tg
