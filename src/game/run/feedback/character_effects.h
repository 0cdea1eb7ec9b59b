// One body's particle effects and trails. They stand apart from the body, so that they neither
// spin with it nor vanish the moment it dies.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class CharacterEffectsDefinition;
class ParticleSystem;

class CharacterEffects : public Component {
 public:
  static CharacterEffects* Create(const CharacterEffectsDefinition& definition, Vector3 position);

  void Follow(Vector3 center, Vector3 bottom);
  // Ends the emissions, and goes once the last particles have faded.
  void Dismiss();

  static void PlayAt(ParticleSystem& effect, Vector3 position, Quaternion rotation = {});
  // A trail starts afresh whenever it is shown.
  static void ShowTrail(SceneObject& trail, Vector3 position);

  Ref<ParticleSystem> trailEffect;
  Ref<ParticleSystem> jumpEffect;
  Ref<ParticleSystem> jumpEffectSmall;
  Ref<ParticleSystem> jumpEffectOnGround;
  Ref<ParticleSystem> onJumpCharacterEffect;
  Ref<ParticleSystem> wallRideCharacterEffect;
  Ref<SceneObject> airTimeTrailEffect;
  Ref<SceneObject> onMountTrailEffect;
  Ref<ParticleSystem> chargeParticles;
  Ref<ParticleSystem> speedTrail;
  Ref<ParticleSystem> impactEffect;
  Ref<ParticleSystem> greatJumpEffect;
  Ref<SceneObject> swipeEffectRoot;
  Ref<ParticleSystem> swipeEffectParticles;
};

}  // namespace tg
