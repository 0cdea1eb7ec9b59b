// The text notation for notes, chords and rhythms that scores and jingles share (docs/sound.md).
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tg {

struct Note {
  double start = 0;   // bars
  double length = 0;  // bars
  int key = 0;        // semitones, 60 being middle C
  float force = 1;    // 1 is an ordinary note
};

struct Chord {
  int root = 0;  // semitones above C
  int bass = 0;
  std::vector<int> intervals;
};

// The chords of a section, bar by bar; the chords of one bar share it equally.
class Harmony {
 public:
  Harmony() = default;
  // Throws std::runtime_error at a symbol that is not a chord.
  explicit Harmony(std::string_view text);

  int BarCount() const { return static_cast<int>(bars.size()); }
  const Chord& At(double bar) const;

 private:
  std::vector<std::vector<Chord>> bars;
};

// "C4", "F#5", "Bb2".
std::optional<int> ParseNoteName(std::string_view name);

// Reads one instrument's line, repeating it to fill `barCount` bars (0: play it once). Drum hits
// play `homeKey`, and chord tones are laid in the octave above it. Throws std::runtime_error at a
// bad token or when the line does not fit the bars a whole number of times.
std::vector<Note> ParseLine(std::string_view text, const Harmony& harmony, int barCount,
                            int homeKey);

std::vector<std::string_view> SplitWords(std::string_view text,
                                         std::string_view separators = " \n");

}  // namespace tg
