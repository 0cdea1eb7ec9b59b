// Haptic feedback, for as long as the player's vibration setting allows it.
#pragma once

namespace tg {

class HapticsHandler {
 public:
  enum class VibrateType {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact
  };

  static void Vibrate(VibrateType vibrateType);
  static void InitiliazeHaptics();
  static bool AreHapticsSupported() { return true; }
};

}  // namespace tg
