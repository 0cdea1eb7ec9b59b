/*
 * Compares the device's memory with a fixed threshold and logs the verdict; a separate component
 * logs a warning when the app reports low memory.
 */
#include "game/core/potato_tester.h"

#include "engine/base/device.h"
#include "engine/scene/app.h"

namespace tg {

constexpr int kLowEndBelowMegabytes = 3000;

REGISTER_COMPONENT(LowMemoryHandler);

bool PotatoTester::IsCurrentDeviceAPotato() {
  // The threshold itself passes: 2999 is low-end, 3000 is not.
  const bool isPotato = Device().memoryMegabytes < kLowEndBelowMegabytes;
  LogInfo("Potato Test result: Android, System Memory in MB: {}, isPotato: {}",
          Device().memoryMegabytes, isPotato ? "True" : "False");
  return isPotato;
}

void LowMemoryHandler::OnCreated() {
  App::OnLowMemory.Add(this, [] {
    LogWarning("LOW MEMORY! Device Memory: {} Device Model: {}", Device().memoryMegabytes,
               Device().model);
  });
}

}  // namespace tg
