// The device's memory: whether it makes this a low-end device, and a log of running short of it.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class PotatoTester {
 public:
  static bool IsCurrentDeviceAPotato();
};

class LowMemoryHandler : public Component {
 public:
  void OnCreated() override;
};

}  // namespace tg
