// The pads that throw the fruit up or push it on.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class ParticleSystem;
class SoundEffect;

class LaunchPad : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  float upwardsBoost = 20;  // Along the pad's own up.
  float forwardBoost = 5;
  Ref<ParticleSystem> triggerEffect;
  const SoundEffect* launchPadSound = nullptr;
};

class SpeedBoost : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  float boostAmount = 20;  // Along the pad's own forward.
  Ref<ParticleSystem> triggerEffect;
  const SoundEffect* boostPadSound = nullptr;
  bool punchScale = false;
};

}  // namespace tg
