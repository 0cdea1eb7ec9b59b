/*
 * Renders a score to a stereo intro and a loop that follows it. Each track's lines become notes
 * placed in bars, Perform turns these into seconds with swing and strumming, and the sampler plays
 * them. MixTracks brings the tracks to their levels and adds a common reverb, after which
 * RenderScore cuts the mix where the intro ends and folds the ring-out back into the loop.
 */
#include "bake/audio/score.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include "bake/audio/notation.h"
#include "bake/audio/sampler.h"

namespace tg {
namespace {

constexpr float kHallSeconds = 1.6f;

Harmony HarmonyOf(const ScoreSection& section) {
  const auto chords = section.find("chords");
  if (chords == section.end()) throw std::runtime_error("a section has no chords");
  return Harmony(chords->second);
}

// Follows a reference to another track one step only. A track that the section does not mention
// gets an empty line. The view points into the section, which must outlive it.
std::string_view LineOf(const ScoreSection& section, const std::string& track) {
  const auto line = section.find(track);
  if (line == section.end()) return {};
  const auto doubled = section.find(line->second);
  return doubled == section.end() ? line->second : doubled->second;
}

// The shift grows from nothing on the beat to the full swing halfway to the next. At tempo 120
// with swing 0.1, beat 0.5 moves to 0.6 and sounds at 0.3 s instead of 0.25 s. Whole bars never
// shift, so section boundaries stay exact.
double SecondsAt(const Score& score, double bar) {
  const double beat = bar * score.beats;
  const double towardsOffBeat = 1 - 2 * std::abs(beat - std::floor(beat) - 0.5);
  return (beat + score.swing * towardsOffBeat) * 60 / score.tempo;
}

size_t LengthOf(const Score& score, const std::vector<ScoreSection>& sections) {
  int bars = 0;
  for (const ScoreSection& section : sections) bars += HarmonyOf(section).BarCount();
  return SamplesIn(SecondsAt(score, bars));
}

std::vector<Note> WrittenNotes(const Score& score, const std::string& name, int homeKey) {
  std::vector<Note> notes;
  int firstBar = 0;
  for (const auto* sections : {&score.intro, &score.form}) {
    for (const ScoreSection& section : *sections) {
      const Harmony harmony = HarmonyOf(section);
      for (Note note : ParseLine(LineOf(section, name), harmony, harmony.BarCount(), homeKey)) {
        // The parsed start counts from the section's first bar; this makes it count from the start
        // of the piece.
        note.start += firstBar;
        notes.push_back(note);
      }
      firstBar += harmony.BarCount();
    }
  }
  return notes;
}

// Adds what a player would: swing, strumming, and a touch that is never twice the same.
std::vector<TimedNote> Perform(const Score& score, const ScoreTrack& track,
                               const std::vector<Note>& notes) {
  // The fixed seed makes every rendering of a score identical.
  std::minstd_rand chance(1);
  std::vector<TimedNote> performed;
  double strumDelay = 0;
  for (size_t i = 0; i < notes.size(); ++i) {
    const Note& note = notes[i];
    // Neighbouring notes with exactly equal starts form a chord. With a strum of 0.02 its notes
    // are delayed by 0, 0.02 and 0.04 s.
    strumDelay = i > 0 && notes[i - 1].start == note.start ? strumDelay + track.strum : 0;
    const double start = SecondsAt(score, note.start) + strumDelay;
    // Measured from the delayed start to the written end, so strumming shortens a note and does
    // not push its end back. The minimum of 0.02 s below covers a delay that reaches past the end.
    const double length = (SecondsAt(score, note.start + note.length) - start) * track.hold;
    // Ranges from 0.94 to about 1.06.
    const float touch = 0.94f + static_cast<float>(chance() % 100) * 0.0012f;
    performed.push_back(
        {start, std::max(length, 0.02), note.key + track.transpose, note.force * touch});
  }
  return performed;
}

Signal PlayTrack(const Score& score, const std::string& name, const ScoreTrack& track) try {
  const Instrument instrument = FindInstrument(track.instrument);
  const std::optional<int> home = ParseNoteName(track.home);
  if (!home) throw std::runtime_error(fmt::format("'{}' is not a note", track.home));
  // A drum uses its own key as the home key, so the track's `home` has no effect on it, though it
  // must still be a valid note name.
  const std::vector<Note> notes = WrittenNotes(score, name, instrument.drumKey.value_or(*home));
  Signal signal = PlayNotes(instrument, Perform(score, track, notes));
  // MixTracks divides by this loudness, so a silent track has to stop here.
  if (SustainedLoudness(signal) < 1e-5f) throw std::runtime_error("it makes no sound");
  return signal;
} catch (const std::runtime_error& error) {
  throw std::runtime_error(fmt::format("track '{}': {}", name, error.what()));
}

Recording MixTracks(const Score& score) {
  Recording mix(2);
  Signal send;
  for (const auto& [name, track] : score.tracks) {
    const Signal signal = PlayTrack(score, name, track);
    const float gain = DecibelsToGain(track.level) / SustainedLoudness(signal);
    // Maps pan from -1..1 to 0..90 degrees. In the centre both sides get 0.707, which keeps the
    // total power the same at any position.
    const float angle = (track.pan + 1) * std::numbers::pi_v<float> / 4;
    MixInto(mix[0], signal, 0, gain * std::cos(angle));
    MixInto(mix[1], signal, 0, gain * std::sin(angle));
    // The send is mono and ignores the pan; the width of the hall comes from the two differing
    // reverbs below.
    MixInto(send, signal, 0, gain * track.reverb);
  }
  for (int side = 0; side < 2; ++side)
    MixInto(mix[side], Reverberate(send, kHallSeconds, side), 0, 1);
  return mix;
}

}  // namespace

RenderedScore RenderScore(const Score& score) {
  const size_t introLength = LengthOf(score, score.intro);
  const size_t loopLength = LengthOf(score, score.form);
  // WrapTail takes positions modulo the loop length, which must therefore not be zero.
  if (loopLength == 0 || score.tracks.empty()) throw std::runtime_error("the score is empty");
  Recording mix = MixTracks(score);
  // One gain for both channels, taken from their average loudness, keeps the stereo balance.
  const float gain =
      DecibelsToGain(score.level) * 2 / (SustainedLoudness(mix[0]) + SustainedLoudness(mix[1]));
  RenderedScore rendered;
  for (Signal& channel : mix) {
    for (float& sample : channel) sample *= gain;
    // A mix that ends early is padded, so that the cut at the intro's end lies inside it.
    channel.resize(std::max(channel.size(), introLength + loopLength));
    const auto loopStart = channel.begin() + static_cast<std::ptrdiff_t>(introLength);
    Limit(rendered.intro.emplace_back(channel.begin(), loopStart));
    Signal& loop = rendered.loop.emplace_back(loopStart, channel.end());
    WrapTail(loop, loopLength);
    // Limiting comes after the wrap, because adding the tail can raise new peaks.
    Limit(loop);
  }
  int bars = 0;
  for (const auto* sections : {&score.intro, &score.form}) {
    for (const ScoreSection& section : *sections) {
      bars += HarmonyOf(section).BarCount();
      if (sections == &score.intro) continue;
      // Bars count from the start of the intro, so its length is taken off. With 2 intro bars and
      // two sections of 4 bars, at tempo 120 and 4 beats per bar, the ends are 8 s and 16 s.
      const size_t end = SamplesIn(SecondsAt(score, bars)) - introLength;
      rendered.phraseEnds.push_back(static_cast<double>(end) / kBakeSampleRate);
    }
  }
  return rendered;
}

}  // namespace tg
