// Draws the sprites that are authored as SVG and packs them into atlases (docs/kit.md).
#pragma once

#include "bake/content.h"

namespace tg {

// Sprites written inline share an atlas per file; .svg files share one per folder.
void BakeSprites(Content& content);

}  // namespace tg
