// The change of ambient light, fog and sky from one biome's to the next.
#pragma once

#include "engine/scene/routine.h"

namespace tg {

class BiomeArtKit;

// Runs on game time, from whatever the scene shows now. It works on a copy of the scene's sky
// material, so the asset is never changed.
Routine BlendLighting(const BiomeArtKit* kit, float seconds);

}  // namespace tg
