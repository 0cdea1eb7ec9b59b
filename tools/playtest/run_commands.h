// What the commands that start and play a run share.
#pragma once

#include <string>

namespace tg {

// Sets the cannon level, equips the kind, and loads a normal run until it takes input.
void StartRun(int cannonLevel, const std::string& fruitName);

}  // namespace tg
