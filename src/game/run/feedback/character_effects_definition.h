// The effects that the bodies of a fruit kind play.
#pragma once

#include "engine/scene/template.h"

namespace tg {

class ParticleSystem;
class Texture;

class CharacterEffectsDefinition : public Asset {
 public:
  void Describe(Fields& fields) override;

  TemplateOf<ParticleSystem> trailEffectTemplate;
  TemplateOf<ParticleSystem> jumpEffectTemplate;
  TemplateOf<ParticleSystem> jumpEffectSmallTemplate;
  TemplateOf<ParticleSystem> chargeParticlesTemplate;
  TemplateOf<ParticleSystem> playerSpeedTrailTemplate;
  TemplateOf<ParticleSystem> playerImpactEffect;
  TemplateOf<ParticleSystem> playerGreatJumpEffect;
  TemplateOf<ParticleSystem> playerJumpEffectOnGround;
  TemplateOf<ParticleSystem> playerOnJumpEffect;
  TemplateOf<ParticleSystem> playerWallRideEffect;
  TemplateOf<ParticleSystem> deathEffect;
  const Template* airTimeCharacterEffect = nullptr;
  const Template* onMountCharacterEffect = nullptr;
  const Template* playerSwipeEffect = nullptr;
  float maxReferenceSpeed = 30;  // Metres a second at which the trail is densest.
  float maxTrailEmission = 40;   // Particles a second.
  const Texture* hitTexture = nullptr;
};

}  // namespace tg
