// Sorts a rolling body's contacts: it announces those with the level and hands obstacles their hit.
#pragma once

#include "engine/physics/collision.h"
#include "engine/scene/component.h"

namespace tg {

class CharacterCollisionHandler : public Component {
 public:
  Event<Collision> OnCollidedWithLevel;

  static CharacterCollisionHandler* AddCollisionHandlerIfThereIsntOne(SceneObject& target) {
    return target.GetOrAddComponent<CharacterCollisionHandler>();
  }

  // While it is on, obstacles break without hurting.
  void TurnOnResistObstacles() { resistObstacles = true; }
  void TurnOffResistObstacles() { resistObstacles = false; }

  void OnCollisionEnter(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;

 private:
  static constexpr LayerMask obstacleMask{Layer::Obstacle};
  static constexpr LayerMask notLevelMask{Layer::Player};

  bool resistObstacles = false;
};

}  // namespace tg
