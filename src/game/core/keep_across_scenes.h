// Lets its object outlive scene loads.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class KeepAcrossScenes : public Component {
 public:
  void OnEnabled() override { Object()->KeepAcrossScenes(); }
};

}  // namespace tg
