/*
 * Checks the player's trees, the special one included, for new fruit on each frame while the main
 * menu scene is active.
 */
#include "game/orchard/passive_game_ticker.h"

#include "engine/scene/scenes.h"
#include "game/core/scene_handler.h"
#include "game/orchard/fruit_tree.h"
#include "game/profile/player_profile_handler.h"

namespace tg {

REGISTER_COMPONENT(PassiveGameTicker);

void PassiveGameTicker::CheckForTreeFruitCreation() {
  if (!PlayerProfileHandler::IsInitialized()) return;
  for (const FruitTreePtr& tree : PlayerProfileHandler::GetPlayerProfile_TreesWithSpecial())
    tree->CheckThenSpawnFruit();
}

// A second copy destroys its own object, so the trees are not checked twice a frame.
void PassiveGameTicker::OnCreated() {
  if (!ClaimInstance()) Object()->Destroy();
}

void PassiveGameTicker::OnFrame() {
  if (Scenes::ActiveName() == SceneHandler::Scenes::MAINMENU) CheckForTreeFruitCreation();
}

}  // namespace tg
