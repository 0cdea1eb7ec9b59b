// The largest profile that play can produce, for the save tests and the save benchmark.
#pragma once

namespace tg {

// Loads the profile if need be, fills every slot and section, and saves.
void MakeLateGameProfile();

}  // namespace tg
