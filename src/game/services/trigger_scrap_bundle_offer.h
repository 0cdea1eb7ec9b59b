// Starts the scrap bundle's offer once the starter pack's is long over.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class TriggerScrapBundleOffer : public Component {
 public:
  static bool IsTimeToTriggerScrapBundle();

  void OnStart() override;
};

}  // namespace tg
