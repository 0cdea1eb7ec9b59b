/*
 * Provides the sample-level tools behind both the sound effects and the music: unit conversions, a
 * filter, two loudness meters, a reverb, and ways to loop, trim and limit a buffer. The meters
 * share WeightedPowers and differ in how they average its blocks. Reverberate sums parallel combs
 * and sends the result through diffusers in series.
 */
#include "bake/audio/signal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tg {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kButterworth = 0.707f;

// Mean squares of consecutive blocks, with the deep bass turned down and the treble up.
std::vector<float> WeightedPowers(const Signal& signal, size_t blockLength) {
  SweepFilter rumble;
  SweepFilter presence;
  // The extra block takes the incomplete end and gives an empty signal one zero block, so
  // SustainedLoudness can take a maximum.
  std::vector<float> powers(signal.size() / blockLength + 1);
  for (size_t i = 0; i < signal.size(); ++i) {
    const float audible = rumble.Process(signal[i], 90, kButterworth).high;
    const float weighted = audible + 0.6f * presence.Process(audible, 1500, 0.5f).high;
    powers[i / blockLength] += weighted * weighted / static_cast<float>(blockLength);
  }
  return powers;
}

// Adds a decaying train of echoes to the output. Each pass through the line loses just enough to
// fall by 60 dB in `decaySeconds`: a delay of 827 samples and 1.6 s give a feedback of about
// 0.894.
void AddComb(const Signal& input, Signal& output, size_t delay, float decaySeconds) {
  constexpr float kDamping = 0.35f;
  const float feedback = std::pow(0.001f, static_cast<float>(delay) / SamplesIn(decaySeconds));
  Signal line(delay);
  float damped = 0;
  for (size_t i = 0, cursor = 0; i < output.size(); ++i) {
    output[i] += line[cursor];
    // A one-pole low-pass inside the loop, which makes the treble die away sooner than the bass.
    damped = line[cursor] + (damped - line[cursor]) * kDamping;
    // The tiny offset keeps a dying tail out of the slow denormal range.
    line[cursor] = (i < input.size() ? input[i] : 0) + damped * feedback + 1e-18f;
    if (++cursor == delay) cursor = 0;
  }
}

// A Schroeder all-pass: it smears each echo over time but leaves the balance of frequencies
// unchanged.
void Diffuse(Signal& signal, size_t delay) {
  constexpr float kFeedback = 0.55f;
  Signal line(delay);
  size_t cursor = 0;
  for (float& sample : signal) {
    const float fed = sample + line[cursor] * kFeedback;
    sample = line[cursor] - fed * kFeedback;
    line[cursor] = fed;
    if (++cursor == delay) cursor = 0;
  }
}

}  // namespace

// Rounds to the nearest sample, and treats negative times as zero.
size_t SamplesIn(double seconds) {
  return static_cast<size_t>(std::llround(std::max(seconds, 0.0) * kBakeSampleRate));
}

float DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20); }

float SemitonesToRatio(float semitones) { return std::exp2(semitones / 12); }

SweepFilter::Bands SweepFilter::Process(float input, float cutoffHz, float resonance) {
  // The tangent runs to infinity at half the sample rate, so the cutoff is held between 3.2 and
  // 15360 Hz.
  const float g = std::tan(kPi * std::clamp(cutoffHz / kBakeSampleRate, 0.0001f, 0.48f));
  const float k = 1 / resonance;
  // Solves the feedback loop for this sample directly, with no delay in it. The states carry over
  // to the next call, so each stream needs its own filter and must be fed in order.
  const float band = (bandState + g * (input - lowState)) / (1 + g * (g + k));
  const float low = lowState + g * band;
  bandState = 2 * band - bandState + 1e-18f;
  lowState = 2 * low - lowState;
  return {low, band * k, input - k * band - low};
}

void MixInto(Signal& target, const Signal& source, size_t offset, float gain) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

float PeakLoudness(const Signal& signal) {
  constexpr size_t kBlocksPerWindow = 10;
  const std::vector<float> powers = WeightedPowers(signal, SamplesIn(0.02));
  float window = 0;
  float loudest = 0;
  for (size_t i = 0; i < powers.size(); ++i) {
    // A sliding sum over ten blocks of 20 ms. A sound shorter than the window is averaged together
    // with silence and so measures quieter.
    window += powers[i] - (i >= kBlocksPerWindow ? powers[i - kBlocksPerWindow] : 0);
    loudest = std::max(loudest, window);
  }
  return std::sqrt(loudest / kBlocksPerWindow);
}

float SustainedLoudness(const Signal& signal) {
  const std::vector<float> powers = WeightedPowers(signal, SamplesIn(0.4));
  // Blocks more than about 17 dB below the loudest are left out, so rests do not pull the average
  // down. For powers 1, 0.5 and 0.01 the gate is 0.02 and only the first two count. A silent
  // signal passes no block and yields 0.
  const float gate = std::ranges::max(powers) * 0.02f;
  float sum = 0;
  int count = 0;
  for (const float power : powers) {
    if (power <= gate) continue;
    sum += power;
    ++count;
  }
  return count > 0 ? std::sqrt(sum / static_cast<float>(count)) : 0;
}

Signal Reverberate(const Signal& input, float decaySeconds, int side) {
  constexpr std::array<size_t, 6> kCombDelays = {827, 947, 1049, 1163, 1277, 1399};
  constexpr std::array<size_t, 3> kDiffuserDelays = {401, 251, 113};
  // Longer delays on side 1 make its echoes differ from those of side 0.
  const size_t spread = static_cast<size_t>(side) * 26;
  Signal wet(input.size() + SamplesIn(decaySeconds));
  for (const size_t delay : kCombDelays) AddComb(input, wet, delay + spread, decaySeconds);
  for (const size_t delay : kDiffuserDelays) Diffuse(wet, delay + spread);
  SweepFilter mud;
  for (float& sample : wet) sample = mud.Process(sample, 220, kButterworth).high * 0.25f;
  return wet;
}

void WrapTail(Signal& signal, size_t length) {
  // The modulo folds in a tail of more than one loop: with length 3, sample 7 lands on sample 1.
  for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

// The beginning fades in while the part past `length` fades out over it. The first sample becomes
// the old sample at `length`, which directly follows the last one kept, so the seam is continuous.
// Sine and cosine keep the power steady when the two parts are unrelated.
void CrossfadeLoop(Signal& signal, size_t length) {
  const size_t overlap = signal.size() > length ? std::min(signal.size() - length, length) : 0;
  for (size_t i = 0; i < overlap; ++i) {
    const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(overlap);
    signal[i] = signal[i] * std::sin(angle) + signal[length + i] * std::cos(angle);
  }
  signal.resize(length);
}

void TrimSilence(Signal& signal) {
  constexpr float kInaudible = 0.001f;
  while (!signal.empty() && std::abs(signal.back()) < kInaudible) signal.pop_back();
  // Fades the last 10 ms so that the cut does not click; the very last sample becomes zero.
  const size_t fade = std::min(signal.size(), SamplesIn(0.01));
  for (size_t i = 0; i < fade; ++i) {
    signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

// Leaves samples up to 0.55 alone and bends larger ones towards a ceiling of 0.8: 1.0 becomes
// about 0.787. The curve leaves the knee with slope 1, so there is no corner.
void Limit(Signal& signal) {
  constexpr float kKnee = 0.55f;
  constexpr float kRoom = 0.25f;
  for (float& sample : signal) {
    const float excess = std::abs(sample) - kKnee;
    if (excess > 0) sample = std::copysign(kKnee + kRoom * std::tanh(excess / kRoom), sample);
  }
}

}  // namespace tg
