/*
 * Builds a sound effect from the voices of a recipe. RenderVoice makes the raw sound, from an
 * oscillator or a sampled instrument, and sends it through vowel, drive, filters and envelope;
 * AddVoice places its repeats, and Synthesise finishes the mix with reverb, looping and loudness.
 * A single seeded random generator is passed through all of this, so the order of the draws is
 * part of the result: a change to one voice can alter the noise and scatter of those after it.
 */
#include "bake/audio/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "bake/audio/notation.h"
#include "bake/audio/sampler.h"

namespace tg {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kSamplePeriod = 1.0f / kBakeSampleRate;
constexpr float kRoomSeconds = 1.1f;

// Uniform from -1 up to but not including 1. The top 24 bits are used because a float holds them
// exactly.
float Signed(std::mt19937& chance) { return static_cast<float>(chance() >> 8) / (1 << 23) - 1; }

// Interpolates linearly between evenly spaced values: {100, 200, 400} at progress 0.75 gives 300.
// The contour must hold at least one value.
float Sample(const Contour& contour, float progress) {
  const float position = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(contour.size() - 1);
  const auto index = static_cast<size_t>(position);
  return std::lerp(contour[index], contour[std::min(index + 1, contour.size() - 1)],
                   position - static_cast<float>(index));
}

// Anything other than exactly two values means no wobble.
float Wobble(const Contour& rateAndDepth, float time) {
  return rateAndDepth.size() == 2 ? std::sin(kTwoPi * rateAndDepth[0] * time) * rateAndDepth[1] : 0;
}

// Rounds a waveform's jump over two samples, which removes most of its aliasing.
float EdgeCorrection(float phase, float step) {
  // The first case covers the sample just after the phase wraps, the second the one just before.
  // At the wrap itself the corrected saw is 0, the middle of its jump.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float SawAt(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }

// Makes one sample per call and keeps the phase between calls, so a gliding pitch causes no jumps.
// It refers to the voice and the generator, which must outlive it.
class Oscillator {
 public:
  Oscillator(const Voice& voice, std::mt19937& chance) : voice(voice), chance(chance) {}

  float Next(float hertz) {
    const float step = hertz * kSamplePeriod;
    // Keeps the phase from 0 up to 1, even when a step exceeds a whole cycle.
    phase += step - std::floor(phase + step);
    switch (voice.wave) {
      case Wave::Sine:
        return std::sin(kTwoPi * phase + Modulation(step));
      case Wave::Triangle:
        return 4 * std::abs(phase - 0.5f) - 1;
      case Wave::Saw:
        return SawAt(phase, step);
      case Wave::Square:
        // The difference of two saws half a cycle apart is a square wave, with both its edges
        // already rounded.
        return SawAt(phase, step) - SawAt(std::fmod(phase + 0.5f, 1.0f), step);
      case Wave::Noise:
        return Signed(chance);
      case Wave::Rumble:
        // Each sample keeps 98% of the last and adds a little noise, which favours low
        // frequencies.
        return memory = memory * 0.98f + Signed(chance) * 0.15f;
      case Wave::Crackle:
        // A click starts with probability `step`, so a pitch of 20 gives about 20 clicks per
        // second. Each is a burst of noise that fades by 1.5% per sample.
        memory = std::abs(Signed(chance)) < step ? Signed(chance) : memory * 0.985f;
        return memory * Signed(chance);
    }
    return 0;
  }

 private:
  float Modulation(float step) {
    if (voice.fm.size() != 2) return 0;
    modulatorPhase = std::fmod(modulatorPhase + step * voice.fm[0], 1.0f);
    return std::sin(kTwoPi * modulatorPhase) * voice.fm[1];
  }

  const Voice& voice;
  std::mt19937& chance;
  float phase = 0;
  float modulatorPhase = 0;
  float memory = 0;
};

float Progress(size_t index, const Signal& signal) {
  return static_cast<float>(index) / static_cast<float>(signal.size());
}

Signal Oscillate(const Voice& voice, float pitchRatio, std::mt19937& chance) {
  Signal signal(SamplesIn(voice.length));
  Oscillator oscillator(voice, chance);
  for (size_t i = 0; i < signal.size(); ++i) {
    const float vibrato = SemitonesToRatio(Wobble(voice.vibrato, i * kSamplePeriod));
    signal[i] = oscillator.Next(Sample(voice.pitch, Progress(i, signal)) * pitchRatio * vibrato);
  }
  return signal;
}

// Bars become seconds through the voice's length: with a length of 0.8 s, a note at bar 0.5 starts
// at 0.4 s. The result also includes the sampler's ring-out, and the contours applied later spread
// over all of it.
Signal PlayInstrument(const Voice& voice) {
  constexpr int kMiddleC = 60;
  const Instrument instrument = FindInstrument(voice.instrument);
  std::vector<TimedNote> notes;
  for (const Note& note : ParseLine(voice.notes, {}, 0, instrument.drumKey.value_or(kMiddleC))) {
    notes.push_back({note.start * voice.length, note.length * voice.length, note.key, note.force});
  }
  return PlayNotes(instrument, notes);
}

// `band` selects which of the filter's three outputs to keep.
void Filter(Signal& signal, const Contour& cutoff, float resonance, float pitchRatio,
            float SweepFilter::Bands::*band) {
  if (cutoff.empty()) return;
  SweepFilter filter;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float hertz = Sample(cutoff, Progress(i, signal)) * pitchRatio;
    signal[i] = filter.Process(signal[i], hertz, resonance).*band;
  }
}

// Two resonances of a small mouth make a buzz into a vowel.
void Speak(Signal& signal, const Contour& mouth) {
  if (mouth.empty()) return;
  static const Contour kFirstFormant = {380, 560, 950, 680, 380};
  static const Contour kSecondFormant = {900, 1020, 1450, 2250, 2950};
  constexpr float kLastVowel = 4;
  std::array<SweepFilter, 2> formants;
  for (size_t i = 0; i < signal.size(); ++i) {
    // The vowel number becomes a progress along both formant tables: 2 gives 0.5, hence 950 and
    // 1450 Hz, and 1.5 lies halfway between its neighbours.
    const float vowel = Sample(mouth, Progress(i, signal)) / kLastVowel;
    signal[i] = formants[0].Process(signal[i], Sample(kFirstFormant, vowel), 4).band +
                formants[1].Process(signal[i], Sample(kSecondFormant, vowel), 6).band * 0.8f;
  }
}

void Shape(Signal& signal, const Voice& voice) {
  constexpr float kRelease = 0.008f;
  for (size_t i = 0; i < signal.size(); ++i) {
    const float time = i * kSamplePeriod;
    const float remaining = (signal.size() - i) * kSamplePeriod;
    // Takes the lowest of the attack ramp, the release ramp over the last 8 ms, and full level.
    // Flooring the attack at one sample avoids a division by zero.
    float gain =
        std::min({time / std::max(voice.attack, kSamplePeriod), remaining / kRelease, 1.f});
    // The decay begins only once the attack is over.
    if (voice.decay > 0) gain *= std::exp(-std::max(time - voice.attack, 0.0f) / voice.decay);
    if (!voice.envelope.empty()) gain *= Sample(voice.envelope, Progress(i, signal));
    signal[i] *= gain * (1 + Wobble(voice.tremolo, time));
  }
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

void NormalisePeak(Signal& signal) {
  float peak = 0;
  for (const float sample : signal) peak = std::max(peak, std::abs(sample));
  // A silent signal stays as it is, since there is no peak to divide by.
  if (peak > 0) Scale(signal, 1 / peak);
}

void Overdrive(Signal& signal, float drive) {
  if (drive <= 0) return;
  // Without this the amount of distortion would depend on how loud the source happens to be.
  NormalisePeak(signal);
  for (float& sample : signal) sample = std::tanh(sample * drive);
}

// The order matters. The filters come after the drive, so they also shape the overtones it adds,
// and the envelope comes after it, so saturation cannot flatten the fades. The last step makes
// `gain` mean the same for every voice.
Signal RenderVoice(const Voice& voice, float pitchRatio, std::mt19937& chance) {
  Signal signal =
      voice.instrument.empty() ? Oscillate(voice, pitchRatio, chance) : PlayInstrument(voice);
  Speak(signal, voice.mouth);
  Overdrive(signal, voice.drive);
  // This band follows the pitch of each repeat, so even plain noise can rise; the other two
  // filters stay put.
  Filter(signal, voice.bandpass, voice.resonance, pitchRatio, &SweepFilter::Bands::band);
  Filter(signal, voice.lowpass, voice.resonance, 1, &SweepFilter::Bands::low);
  Filter(signal, voice.highpass, voice.resonance, 1, &SweepFilter::Bands::high);
  Shape(signal, voice);
  NormalisePeak(signal);
  return signal;
}

void AddVoice(Signal& mix, const Voice& voice, std::mt19937& chance) {
  constexpr float kScatterSemitones = 5;
  float gain = voice.gain;
  for (int i = 0; i < voice.repeat; ++i, gain *= voice.fade) {
    // The draws happen even when scatter is 0 and still advance the generator.
    const float semitones = voice.rise * i + Signed(chance) * voice.scatter * kScatterSemitones;
    // Scatter only delays, by at most one interval. With at 0.5, every 0.1 and no scatter, the
    // third repeat starts at 0.7 s.
    const float start = voice.at + (i + std::abs(Signed(chance)) * voice.scatter) * voice.every;
    const float strength = 1 - std::abs(Signed(chance)) * voice.scatter * 0.6f;
    MixInto(mix, RenderVoice(voice, SemitonesToRatio(semitones), chance), SamplesIn(start),
            gain * strength);
  }
}

// A voice longer than the loop is a drone, blended into itself; shorter ones are events in it.
Signal MixVoices(const SoundRecipe& recipe) {
  std::mt19937 chance(1);
  Signal mix;
  for (const Voice& voice : recipe.voices) {
    Signal part;
    AddVoice(part, voice, chance);
    // Done for each voice before mixing, so that only drones are crossfaded; the tails of shorter
    // voices are left for WrapTail.
    if (recipe.loop > 0 && voice.length > recipe.loop) CrossfadeLoop(part, SamplesIn(recipe.loop));
    MixInto(mix, part, 0, 1);
  }
  return mix;
}

}  // namespace

Signal Synthesise(const SoundRecipe& recipe) {
  Signal mix = MixVoices(recipe);
  // The reverb comes before the wrap, so that its tail also runs on into the start of the loop.
  if (recipe.reverb > 0) MixInto(mix, Reverberate(mix, kRoomSeconds, 0), 0, recipe.reverb);
  if (recipe.loop > 0) WrapTail(mix, SamplesIn(recipe.loop));
  // Measured after the wrap, which changes the level, and before Limit, whose knee is an absolute
  // level.
  const float loudness = PeakLoudness(mix);
  if (loudness > 0) Scale(mix, DecibelsToGain(recipe.level) / loudness);
  Limit(mix);
  // A loop must keep its exact length, so only sounds that end are trimmed.
  if (recipe.loop <= 0) TrimSilence(mix);
  return mix;
}

}  // namespace tg
