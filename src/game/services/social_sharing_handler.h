// Hands a captured picture to the platform's share sheet.
#pragma once

#include "platform/platform.h"
#include "platform/system_dialogs.h"

namespace tg {

class SocialSharingHandler {
 public:
  static void SharePicture(const std::vector<std::uint8_t>& png) {
    Platform().sharing->SharePicture(png, "ScreenShot", "", "");
  }
};

}  // namespace tg
