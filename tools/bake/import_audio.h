// Renders the "Sound", "Score" and "Music" sections into clips, audio events and the assets by
// which the game names them (docs/sound.md).
#pragma once

#include "bake/content.h"

namespace tg {

void ImportAudio(Content& content);

}  // namespace tg
