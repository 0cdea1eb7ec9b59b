// Makes every tree grow while the main menu shows, whether or not the orchard is open.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class PassiveGameTicker : public Component, public Singleton<PassiveGameTicker> {
 public:
  static void CheckForTreeFruitCreation();

  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace tg
