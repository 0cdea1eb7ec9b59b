// The life of one profile: installed, played at random, closed and started again.
#pragma once

#include <cstdint>
#include <string>

namespace tg {

struct Tally;

// The seed decides everything, the screen's size and the language included. Throws a Fault.
// `dataFolder` must be empty; `script` gets the shell lines that play the same again.
void PlayALife(uint64_t seed, double seconds, const std::string& dataFolder, std::string& script,
               Tally& tally);

}  // namespace tg
