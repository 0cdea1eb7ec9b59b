/*
 * Begins the game by loading its first scene by name.
 */
#include "app/start_game.h"

#include "engine/scene/scenes.h"

namespace tg {

void StartGame() { Scenes::Load("InitializationScene"); }

}  // namespace tg
