/*
 * Filters contacts by layer: collisions outside the player layer are raised as level contacts, and
 * triggers on the obstacle layer go to their Obstacle component, if they have one.
 */
#include "game/run/character_collision_handler.h"

#include "engine/physics/collider.h"
#include "game/run/pickups/hazards.h"

namespace tg {

REGISTER_COMPONENT(CharacterCollisionHandler);

void CharacterCollisionHandler::OnCollisionEnter(const Collision& collision) {
  if (!notLevelMask.Contains(collision.object->GetLayer())) OnCollidedWithLevel.Raise(collision);
}

void CharacterCollisionHandler::OnTriggerEnter(Collider& other) {
  if (!obstacleMask.Contains(other.Object()->GetLayer())) return;
  if (auto* obstacle = other.GetComponent<Obstacle>())
    obstacle->ObstacleHit(Object(), !resistObstacles);
}

}  // namespace tg
