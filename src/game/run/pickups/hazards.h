// What hurts the fruit: obstacles that break, and zones that kill.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class SoundEffect;

// A trigger on the layer "Obstacle". The body that meets it reports the hit.
class Obstacle : public Component {
 public:
  void ObstacleHit(SceneObject* character, bool damageCharacter);
  void Describe(Fields& fields) override;

 private:
  void Break();
  void Hurt(SceneObject& character) const;

  const Template* breakEffect = nullptr;
  float hitFriction = 0.5f;  // The share of its velocity that the body loses.
  float damageToDo = 3;
  const SoundEffect* treeBreakSound = nullptr;
};

class KillCollider : public Component {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tg
