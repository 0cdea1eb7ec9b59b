// Short vibrations, on devices that have a motor.
#pragma once

#include "engine/base/event.h"

namespace tg {

class Haptics {
 public:
  enum class Kind {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    Plain
  };

  // Raised with or without a motor.
  static inline Event<Kind> OnPlayed;

  // Looks for a motor, once. Playing does it too.
  static void Initialise();
  static void Play(Kind kind);
};

}  // namespace tg
