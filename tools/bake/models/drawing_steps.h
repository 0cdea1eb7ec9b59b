// The bake steps for what is drawn: models, skies, pictures and shaders.
#pragma once

#include "bake/content.h"

namespace tg {

void ImportDrawingAssets(Content& content);

}  // namespace tg
