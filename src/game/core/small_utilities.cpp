#include "game/core/small_utilities.h"

namespace tg {

REGISTER_COMPONENT(KeepAcrossScenes);
REGISTER_COMPONENT(DisableObjectInBuild);
REGISTER_COMPONENT(DisableObjectInNonDevBuild);
REGISTER_COMPONENT(PlayerPositionFollower);

// PENDING: lead IsObjectInViewport

void PlayerPositionFollower::OnLateFrame() {
  // PENDING: if (PlayerCharacter::IsThereAPlayer())
  // Object()->SetPosition(PlayerCharacter::GetPlayerPosition());
}

}  // namespace tg
