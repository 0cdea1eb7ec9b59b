// How sound recipes and scores are read from content.
#include "bake/audio/notation.h"
#include "bake/audio/score.h"
#include "bake/audio/synth.h"
#include "engine/assets/fields.h"

namespace tg {
namespace {

using Sections = std::map<std::string, ScoreSection>;

// A section takes the lines that it lacks from the one that it is "like".
ScoreSection Resolve(const Fields& fields, const Sections& sections, std::string name) {
  // Follows the chain of "like" names from section to section and gathers their lines. An unknown
  // name is reported, and the lines found up to then are still returned.
  ScoreSection resolved;
  // A chain without a loop has at most as many links as there are sections, so this bound also
  // ends two sections that are "like" each other.
  for (size_t depth = 0; !name.empty() && depth < sections.size(); ++depth) {
    const auto found = sections.find(name);
    if (found == sections.end()) {
      fields.Error("no section '" + name + "'");
      break;
    }
    // insert leaves existing keys alone, so a line of the nearer section wins over the same line
    // further along the chain.
    resolved.insert(found->second.begin(), found->second.end());
    // For a section without "like" this makes an empty entry, and the empty name ends the loop.
    // The entry is erased so that the next section's own "like" can be inserted.
    name = resolved["like"];
    resolved.erase("like");
  }
  return resolved;
}

// Reads one string of section names and resolves each in turn. A name may occur more than once and
// gives a full section each time.
std::vector<ScoreSection> ReadOrder(Fields& fields, const char* key, const Sections& sections) {
  std::string names;
  fields.Add(key, names);
  std::vector<ScoreSection> order;
  for (const std::string_view name : SplitWords(names)) {
    order.push_back(Resolve(fields, sections, std::string(name)));
  }
  return order;
}

}  // namespace

void Voice::Describe(Fields& fields) {
  FIELD(wave);
  FIELD(at);
  FIELD(length);
  FIELD(gain);
  FIELD(pitch);
  FIELD(attack);
  FIELD(decay);
  FIELD(envelope);
  FIELD(vibrato);
  FIELD(tremolo);
  FIELD(fm);
  FIELD(lowpass);
  FIELD(highpass);
  FIELD(bandpass);
  FIELD(resonance);
  FIELD(mouth);
  FIELD(drive);
  FIELD(instrument);
  FIELD(notes);
  FIELD(repeat);
  FIELD(every);
  FIELD(rise);
  FIELD(fade);
  FIELD(scatter);
}

void SoundRecipe::Describe(Fields& fields) {
  REQUIRED_FIELD(voices);
  FIELD(level);
  FIELD(reverb);
  FIELD(loop);
}

void ScoreTrack::Describe(Fields& fields) {
  REQUIRED_FIELD(instrument);
  FIELD(level);
  FIELD(pan);
  FIELD(reverb);
  FIELD(hold);
  FIELD(strum);
  FIELD(transpose);
  FIELD(home);
}

void Score::Describe(Fields& fields) {
  FIELD(tempo);
  FIELD(beats);
  FIELD(swing);
  FIELD(level);
  REQUIRED_FIELD(tracks);
  // Only a local: the score keeps the resolved sections in `intro` and `form`. It must be filled
  // before ReadOrder looks names up in it.
  Sections sections;
  REQUIRED_FIELD(sections);
  intro = ReadOrder(fields, "intro", sections);
  form = ReadOrder(fields, "form", sections);
  // Checks the sections as written, including those that no order names. It needs `tracks` to be
  // read already, as a line must belong to a track or be one of the three special names.
  for (const auto& [name, section] : sections) {
    for (const auto& [line, notes] : section) {
      if (tracks.contains(line) || line == "chords" || line == "like" || line == "tune") continue;
      fields.Error("the section '" + name + "' has a line for no track: " + line);
    }
  }
}

}  // namespace tg
