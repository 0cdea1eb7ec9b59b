// Buffers of samples and the filters, meters and effects that sounds and music are made with.
#pragma once

#include <cstddef>
#include <vector>

namespace tg {

inline constexpr int kBakeSampleRate = 32000;

using Signal = std::vector<float>;
// One signal per channel, all of the same length.
using Recording = std::vector<Signal>;

size_t SamplesIn(double seconds);
float DecibelsToGain(float decibels);
float SemitonesToRatio(float semitones);

// A state-variable filter, which stays stable while its cutoff sweeps.
class SweepFilter {
 public:
  struct Bands {
    float low;
    float band;  // unity gain at the cutoff
    float high;
  };
  Bands Process(float input, float cutoffHz, float resonance);

 private:
  float bandState = 0;
  float lowState = 0;
};

// Grows `target` when the source reaches past its end.
void MixInto(Signal& target, const Signal& source, size_t offset, float gain);

// Root mean square, weighted roughly as the ear hears, over the loudest fifth of a second.
float PeakLoudness(const Signal& signal);
// The same over all the stretches that are not silent.
float SustainedLoudness(const Signal& signal);

// The wet signal only, longer than the input by its tail. Each `side` gives a different room.
Signal Reverberate(const Signal& input, float decaySeconds, int side);

// Adds what rings on past `length` to the beginning, so that the end runs into the start.
void WrapTail(Signal& signal, size_t length);
// Blends what lies past `length` into the beginning, for continuous sounds.
void CrossfadeLoop(Signal& signal, size_t length);
void TrimSilence(Signal& signal);

// Rounds off peaks so that nothing clips, also after lossy coding.
void Limit(Signal& signal);

}  // namespace tg
