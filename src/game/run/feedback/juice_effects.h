// The screen's reactions to the fruit being hit.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class ParticleSystem;

class JuiceEffects {
 public:
  // A moment of slow motion and a shake.
  static void TriggerBasicHitEffects();
};

// Plays its particle systems afresh at every injury.
class HurtEffectsPlayer : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void PlayParticles(float damageTaken);

  std::vector<Ref<ParticleSystem>> particlesToPlay;
};

}  // namespace tg
