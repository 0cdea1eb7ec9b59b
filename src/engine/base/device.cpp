/*
 * Holds the process's single DeviceInfo, made on the first call.
 */
#include "engine/base/device.h"

namespace tg {

DeviceInfo& Device() {
  static DeviceInfo info;
  return info;
}

}  // namespace tg
