/*
 * Registers tiny shared components, tests whether an object is in view and moves followers to the
 * player.
 */
#include "game/core/small_utilities.h"

#include "engine/render/camera.h"
#include "game/run/player_character.h"

namespace tg {

REGISTER_COMPONENT(KeepAcrossScenes);
REGISTER_COMPONENT(DisableObjectInBuild);
REGISTER_COMPONENT(DisableObjectInNonDevBuild);
REGISTER_COMPONENT(PlayerPositionFollower);

bool SceneObjectUtilities::IsObjectInViewport(const SceneObject* object, const Camera* camera) {
  const Vector3 point = camera->WorldToViewportPoint(object->Position());
  // Only the object's position counts, not its size, and a point exactly on the edge is outside.
  return point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
}

void PlayerPositionFollower::OnLateFrame() {
  // Without a player the object stays where it was last put.
  if (PlayerCharacter::IsThereAPlayer())
    Object()->SetPosition(PlayerCharacter::GetPlayerPosition());
}

}  // namespace tg
