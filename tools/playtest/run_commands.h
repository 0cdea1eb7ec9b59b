// What the commands that start and play a run share.
#pragma once

#include <string>

namespace tg {

class Fruit;

// Sets the cannon level, equips the kind, and loads a normal run until it takes input.
void StartRun(int cannonLevel, const std::string& fruitName);
// The same with that fruit, from the cannon as it is.
void StartRun(const Fruit& fruit);

}  // namespace tg
