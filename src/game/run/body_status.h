// Snapshots of a rolling body's state, for everything that watches the run.
#pragma once

#include "game/core/physics_utilities.h"

namespace tg {

struct WallStickStatus {
  bool isWallRiding = false;
  Vector3 hitPoint{0};
  Vector3 wallNormal{0};
};

// By default, that of a character with no body left.
struct CharacterHealthInfo {
  float maxHealth = 1;
  float currentHealth = 0;
  bool isDecaying = true;
  int healthBarIndex = 0;  // How many further bodies or phases are still to come.

  float healthPercentage() const { return currentHealth / maxHealth; }
};

}  // namespace tg
