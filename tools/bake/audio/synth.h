// The synthesiser that turns a recipe of a few voices into a sound effect.
#pragma once

#include <string>
#include <vector>

#include "bake/audio/signal.h"

namespace tg {

class Fields;

enum class Wave { Sine, Triangle, Saw, Square, Noise, Rumble, Crackle };

// Values spread evenly over the length of a voice; one value is a constant, none means "off".
using Contour = std::vector<float>;

struct Voice {
  void Describe(Fields& fields);

  Wave wave = Wave::Sine;
  float at = 0;         // seconds
  float length = 0.2f;  // seconds
  float gain = 1;       // every voice is first brought to the same peak
  Contour pitch{440};   // Hz; for Crackle, clicks per second
  float attack = 0.003f;
  float decay = 0;  // seconds to fall to a third; 0 holds
  Contour envelope;
  Contour vibrato;  // rate in Hz, depth in semitones
  Contour tremolo;  // rate in Hz, depth 0 to 1
  Contour fm;       // frequency ratio, depth
  Contour lowpass, highpass, bandpass;
  float resonance = 0.8f;
  Contour mouth;  // the vowel, gliding through 0 "oo", 1 "oh", 2 "ah", 3 "eh", 4 "ee"
  float drive = 0;

  // With an instrument the voice plays `notes`, each bar lasting `length`, in place of the wave.
  std::string instrument;
  std::string notes = "x";

  int repeat = 1;
  float every = 0.1f;  // seconds between repeats
  float rise = 0;      // semitones per repeat
  float fade = 1;      // gain factor per repeat
  float scatter = 0;   // 0 to 1: how irregular the repeats are in time, pitch and strength
};

struct SoundRecipe {
  void Describe(Fields& fields);

  std::vector<Voice> voices;
  float level = -20;  // loudness in dB below full scale
  float reverb = 0;   // wet share
  float loop = 0;     // seconds; 0 for a sound that ends
};

// The same recipe always gives the same samples.
Signal Synthesise(const SoundRecipe& recipe);

}  // namespace tg
