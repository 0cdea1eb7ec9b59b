// Moves the run's fruit about the mountain, for the `warp` command and for tests.
#pragma once

#include <string>

#include "engine/base/math.h"

namespace tg {

class LevelChunkBase;

// Carries the fruit from piece to piece, until it is at the start of a chunk whose name holds the
// text. The distance counts as rolled. Throws CommandError if none comes.
LevelChunkBase& RollOnTo(const std::string& chunkName);

// Carries the fruit on until that mount waits ahead, and aims it there from close by. Gives the
// mount's place. Throws CommandError if none comes.
Vector3 RollIntoMount(const std::string& mountName);

// `spot` is metres right of the centre line and from the chunk's start.
void PlaceFruit(const LevelChunkBase& chunk, Vector2 spot, float speed);

}  // namespace tg
