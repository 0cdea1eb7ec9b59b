// Small visual components that scenes and templates reuse.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class ParticleSystem;
class SoundEffect;
struct RaycastHit;

// A trigger volume that answers the player with a sound and a burst.
class EffectTrigger : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  const SoundEffect* soundToTrigger = nullptr;
  const Template* particleEffectToTrigger = nullptr;
};

class ParticleSpawner : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlayParticle();

 private:
  TemplateOf<ParticleSystem> particleSystemObject;
};

class ParticleAtRaycastPoint : public Component {
 public:
  void Describe(Fields& fields) override;

  void PlayPRAtHitPoint(const RaycastHit& hit);

 private:
  TemplateOf<ParticleSystem> particleRenderer;
  float destroyTime = 1;  // Seconds.
  const SoundEffect* soundEffectToPlay = nullptr;
};

class DestroyAfterTime : public Component {
 public:
  void Describe(Fields& fields) override;

  // Seconds of game time.
  void DestroyTime(float time);
  void DestroyObject();
};

class RotateFollow : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

  Ref<SceneObject> targetRotation;
};

class SimpleRotate : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

  Vector3 rotSpeed{0};  // Degrees per second about its own axes.
  bool unscaledTime = false;
};

// Relays an animation's event to an authored list of actions.
class AnimationEventCaller : public Component {
 public:
  void Describe(Fields& fields) override;

  void TriggerEvent() { animationTrigger.Invoke(); }

 private:
  ActionList animationTrigger;
};

}  // namespace tg
