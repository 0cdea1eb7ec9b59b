// Joins the engine, the platform services and the game, for the program and for the tools.
#pragma once

namespace tg {

// Connects the services and asks for the first scene. The engine must have started.
void StartGame();

}  // namespace tg
