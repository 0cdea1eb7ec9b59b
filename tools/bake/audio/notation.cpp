/*
 * Turns the text of chords and lines into notes timed in bars. Harmony holds the chords by bar;
 * ParseLine cuts a line into bars and tokens, gives the tokens of a bar equal shares of it, and
 * works out the keys of each. Tokens that name chord tones are looked up in the harmony at their
 * own start, so a repeated line follows the chords beneath it. Malformed text is reported by
 * exceptions.
 */
#include "bake/audio/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>

namespace tg {
namespace {

constexpr int kOctave = 12;
constexpr float kAccent = 1.2f;
constexpr float kGhost = 0.7f;

// Takes a letter and its sharp or flat off the front of `text`.
std::optional<int> TakePitchClass(std::string_view& text) {
  // The place of a letter in this string is its number of semitones above C: D is at 2, F at 5, B
  // at 11.
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t letter = text.empty() ? std::string_view::npos : kScale.find(text.front());
  if (letter == std::string_view::npos) return std::nullopt;
  text.remove_prefix(1);
  const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
  if (accidental != 0) text.remove_prefix(1);
  // Can leave the range 0 to 11: "Cb" gives -1 and "B#" gives 12. FirstKeyFrom folds such values,
  // and in a note name they cross the octave, so "Cb4" is 59.
  return static_cast<int>(letter) + accidental;
}

// Splits a symbol into root, quality and bass: "Am7/G" gives root 9, the intervals of "m7" and
// bass 7. Without a slash the bass is read from the symbol itself and so equals the root.
Chord ParseChord(std::string_view symbol) {
  static const std::map<std::string_view, std::vector<int>> kQualities = {
      {"", {0, 4, 7}},       {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
      {"6", {0, 4, 7, 9}},   {"maj7", {0, 4, 7, 11}}, {"m6", {0, 3, 7, 9}}, {"sus", {0, 5, 7}},
      {"dim", {0, 3, 6, 9}}, {"aug", {0, 4, 8}}};
  std::string_view rest = symbol;
  const std::optional<int> root = TakePitchClass(rest);
  const size_t slash = rest.find('/');
  std::string_view bassName = slash == std::string_view::npos ? symbol : rest.substr(slash + 1);
  const std::optional<int> bass = TakePitchClass(bassName);
  const auto quality = kQualities.find(rest.substr(0, slash));
  if (!root || !bass || quality == kQualities.end()) {
    throw std::runtime_error(fmt::format("'{}' is not a chord", symbol));
  }
  return {*root, *bass, quality->second};
}

// The lowest key of this pitch class that is not below `lowestKey`. The second remainder is needed
// because C++ keeps the sign: for 60 and class 7, -53 % 12 is -5, which becomes 7 and gives 67.
int FirstKeyFrom(int lowestKey, int pitchClass) {
  return lowestKey + ((pitchClass - lowestKey) % kOctave + kOctave) % kOctave;
}

// For "Am7/G" and home key 60, the root is 69, "b" is 67, "v" is the fifth an octave down, 64, and
// "10" is 84. Each quality in the table has at least three intervals, which the indexing relies
// on. A chord of three tones answers "7" with the octave.
std::optional<int> ChordTone(std::string_view degree, const Chord& chord, int homeKey) {
  const int root = FirstKeyFrom(homeKey, chord.root);
  if (degree == "b") return FirstKeyFrom(homeKey, chord.bass);
  if (degree == "v") return root + chord.intervals[2] - kOctave;
  if (degree == "1") return root;
  if (degree == "3") return root + chord.intervals[1];
  if (degree == "5") return root + chord.intervals[2];
  if (degree == "7") return root + (chord.intervals.size() > 3 ? chord.intervals[3] : kOctave);
  if (degree == "8") return root + kOctave;
  if (degree == "10") return root + kOctave + chord.intervals[1];
  if (degree == "12") return root + kOctave + chord.intervals[2];
  return std::nullopt;
}

// The harmony is asked only for "c" and the chord degrees, so a line of note names and "x" works
// without chords.
std::vector<int> KeysOf(std::string_view token, const Harmony& harmony, double bar, int homeKey) {
  std::vector<int> keys;
  for (const std::string_view word : SplitWords(token, "+")) {
    if (word == "x") {
      keys.push_back(homeKey);
    } else if (const std::optional<int> key = ParseNoteName(word)) {
      keys.push_back(*key);
    } else if (word == "c") {
      // Each tone is brought into the octave above the home key by itself, so the root need not be
      // lowest: Am7 from 60 gives 60, 64, 67 and 69.
      const Chord& chord = harmony.At(bar);
      for (const int step : chord.intervals)
        keys.push_back(FirstKeyFrom(homeKey, chord.root + step));
    } else if (const std::optional<int> tone = ChordTone(word, harmony.At(bar), homeKey)) {
      keys.push_back(*tone);
    } else {
      throw std::runtime_error(fmt::format("'{}' is not a note", token));
    }
  }
  std::ranges::sort(keys);
  return keys;
}

// The mark ends the whole token, so in "C4+E4!" both notes get the accent. It must come off before
// the keys are parsed.
float TakeForce(std::string_view& token) {
  const float force = token.ends_with('!') ? kAccent : token.ends_with('?') ? kGhost : 1;
  if (force != 1) token.remove_suffix(1);
  return force;
}

}  // namespace

// The words are views into `text`, which must outlive them. Runs of separators give no empty
// words.
std::vector<std::string_view> SplitWords(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    // After the last word `end` is npos, and a search from there finds nothing, which ends the
    // loop.
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

std::optional<int> ParseNoteName(std::string_view name) {
  const std::optional<int> pitchClass = TakePitchClass(name);
  if (!pitchClass || name.size() != 1 || std::isdigit(name.front()) == 0) return std::nullopt;
  // Octave 4 gives (4 + 1) * 12 = 60 for C. Only a single digit is accepted.
  return *pitchClass + (name.front() - '0' + 1) * kOctave;
}

Harmony::Harmony(std::string_view text) {
  for (const std::string_view bar : SplitWords(text, "|")) {
    std::vector<Chord>& chords = bars.emplace_back();
    for (const std::string_view symbol : SplitWords(bar)) chords.push_back(ParseChord(symbol));
    if (chords.empty()) throw std::runtime_error("a bar has no chord");
  }
}

// The chords repeat when `bar` runs past the last one. Within a bar the fraction picks the chord:
// 2.5 in a bar of two takes the second.
const Chord& Harmony::At(double bar) const {
  if (bars.empty()) throw std::runtime_error("a line without chords can only name its notes");
  // A start that rounding leaves just below a chord's beginning, such as 0.4999999 for 0.5, would
  // otherwise get the chord before it.
  constexpr double kRoundingGuard = 1e-6;
  const auto index = static_cast<size_t>(bar + kRoundingGuard);
  const std::vector<Chord>& chords = bars[index % bars.size()];
  return chords[static_cast<size_t>((bar + kRoundingGuard - index) * chords.size())];
}

std::vector<Note> ParseLine(std::string_view text, const Harmony& harmony, int barCount,
                            int homeKey) {
  const std::vector<std::string_view> bars = SplitWords(text, "|");
  const int written = static_cast<int>(bars.size());
  if (written == 0) return {};
  // A `barCount` of 0 passes this test, and the loop below then runs over the written bars once.
  if (barCount % written != 0) {
    throw std::runtime_error(fmt::format("{} bars do not fit into {}", written, barCount));
  }
  std::vector<Note> notes;
  // Index of the first note of the latest token, which "-" lengthens. It lives outside the loop
  // over bars so that a note can be held across a bar line.
  size_t firstHeld = 0;
  for (int bar = 0; bar < std::max(barCount, written); ++bar) {
    const std::vector<std::string_view> tokens = SplitWords(bars[bar % written]);
    for (size_t i = 0; i < tokens.size(); ++i) {
      const double step = 1.0 / static_cast<double>(tokens.size());
      std::string_view token = tokens[i];
      if (token == "-") {
        // In "C4 - . E4" each step is 0.25, so C4 grows to 0.5. All keys of a chord grow together.
        for (size_t held = firstHeld; held < notes.size(); ++held) notes[held].length += step;
        continue;
      }
      // Set before the rest is skipped, so a "-" after a "." has no notes to lengthen.
      firstHeld = notes.size();
      if (token == ".") continue;
      const float force = TakeForce(token);
      const double start = bar + step * static_cast<double>(i);
      for (const int key : KeysOf(token, harmony, start, homeKey)) {
        notes.push_back({start, step, key, force});
      }
    }
  }
  return notes;
}

}  // namespace tg
