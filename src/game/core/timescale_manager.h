// Owns the engine's time scale: the pause, and slow-motion punches that recover in real time.
// There is one per scene, so every scene begins unpaused.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class TimescaleManager : public Component, public Singleton<TimescaleManager> {
 public:
  static void Pause();
  static void UnPause();
  static bool IsPaused();
  // Ignored when it comes too soon after the last one.
  static void SloMoPunch(float sloMoTimeScale);
  // Recovers from the next frame, so call it every frame for a steady scale.
  static void SetFrameTimescale(float newTimeScale);

  void OnCreated() override;
  void OnFrame() override;
  void OnRemoved() override { Time::SetScale(1); }

 private:
  static constexpr float timeScaleReturnSpeed = 8.5f;       // Per real second.
  static constexpr float minTimeBetweenSloMoEvents = 0.5f;  // Seconds of game time.

  static TimescaleManager& Current() { return *EnsureInstance("TimescaleManager"); }

  bool paused = false;
  float timeScale = 1;
  float timeOfLastSloMoEvent = 0;
};

// For a screen that stops time while it is open, and leaves a pause alone that was there before.
class PauseHold {
 public:
  void Take();
  void Release();

 private:
  bool isHeld = false;
};

}  // namespace tg
