/*
 * Registers the component that keeps its object across scene loads.
 */
#include "game/core/keep_across_scenes.h"

namespace tg {

REGISTER_COMPONENT(KeepAcrossScenes);

}  // namespace tg
