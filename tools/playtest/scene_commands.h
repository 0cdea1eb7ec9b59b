// What commands that change the scene share.
#pragma once

namespace tg {

// Runs frames until start-up and any load are over and the loading screen has left.
void WaitForScene();

}  // namespace tg
