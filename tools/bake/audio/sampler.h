// Plays notes on the instruments of the General MIDI sound font.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "bake/audio/signal.h"

namespace tg {

struct TimedNote {
  double start = 0;   // seconds
  double length = 0;  // seconds
  int key = 0;
  float force = 1;
};

struct Instrument {
  int program = 0;
  std::optional<int> drumKey;  // set for a piece of the drum kit
};

// Throws std::runtime_error for an unknown name.
Instrument FindInstrument(std::string_view name);

// Dry and mono, running on until the last note has died away. Safe to call from several threads.
Signal PlayNotes(const Instrument& instrument, const std::vector<TimedNote>& notes);

}  // namespace tg
