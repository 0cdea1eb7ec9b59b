// A piece of music as tracks and sections, and its rendering to a stereo mix.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/audio/signal.h"

namespace tg {

class Fields;

struct ScoreTrack {
  void Describe(Fields& fields);

  std::string instrument;
  float level = 0;  // dB against the other tracks; each is measured, so any instrument obeys
  float pan = 0;    // -1 left to 1 right
  float reverb = 0.2f;
  float hold = 0.95f;       // the share of its written length that a note sounds
  float strum = 0;          // seconds between the notes of a chord
  int transpose = 0;        // semitones
  std::string home = "C4";  // chord tones lie in the octave above this note
};

// Lines by track name, and the harmony under "chords". A line may be just another's name.
using ScoreSection = std::map<std::string, std::string>;

struct Score {
  void Describe(Fields& fields);

  float tempo = 120;  // beats per minute
  int beats = 4;      // per bar
  float swing = 0;    // how late the off-beat comes, in beats
  float level = -29;  // loudness of the mix in dB below full scale
  std::map<std::string, ScoreTrack> tracks;
  std::vector<ScoreSection> intro;  // played once
  std::vector<ScoreSection> form;   // then repeated for ever
};

struct RenderedScore {
  Recording intro;
  Recording loop;
  std::vector<double> phraseEnds;  // Seconds into the loop at which each section of the form ends.
};

// Throws std::runtime_error, naming the track, at a mistake in the notation.
RenderedScore RenderScore(const Score& score);

}  // namespace tg
