/*
 * Plays notes through one FluidSynth instance shared by the whole process and returns mono audio.
 * KeyEvents flattens the notes into a sorted list of key presses and releases, and Play renders
 * the audio up to each event before sending it. Because the synthesiser keeps its state between
 * calls, PlayNotes lets in one caller at a time and Play silences its channel before it returns.
 */
#include "bake/audio/sampler.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace tg {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
// General MIDI's percussion channel 10, counted from zero.
constexpr int kDrumChannel = 9;
// The velocity of a note with force 1. Force saturates at about 1.38, where the product reaches
// 127.
constexpr float kOrdinaryVelocity = 92;
constexpr double kRingOutSeconds = 2.5;

// clang-format off
const std::map<std::string_view, int> kPrograms = {
    {"piano", 0}, {"honkytonk", 3}, {"electricPiano", 4}, {"celesta", 8}, {"glockenspiel", 9},
    {"musicBox", 10}, {"vibraphone", 11}, {"marimba", 12}, {"xylophone", 13}, {"bells", 14},
    {"organ", 17}, {"accordion", 21}, {"harmonica", 22}, {"nylonGuitar", 24}, {"steelGuitar", 25},
    {"jazzGuitar", 26}, {"twangGuitar", 27}, {"uprightBass", 32}, {"electricBass", 33},
    {"fiddle", 40}, {"tremoloStrings", 44}, {"pizzicato", 45}, {"harp", 46}, {"timpani", 47},
    {"strings", 48}, {"choir", 52}, {"trumpet", 56}, {"trombone", 57}, {"tuba", 58},
    {"mutedTrumpet", 59}, {"horn", 60}, {"brass", 61}, {"bassoon", 70}, {"clarinet", 71},
    {"piccolo", 72}, {"flute", 73}, {"whistle", 78}, {"ocarina", 79}, {"banjo", 105},
    {"kalimba", 108}, {"steelDrum", 114}, {"applause", 126}};

const std::map<std::string_view, int> kDrums = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"lowTom", 45},
    {"openHat", 46}, {"crash", 49}, {"ride", 51}, {"tambourine", 54}, {"cowbell", 56},
    {"bongo", 60}, {"conga", 63}, {"claves", 75}, {"woodblock", 76}, {"lowWoodblock", 77},
    {"triangleBell", 81}, {"shaker", 82}, {"sleighBells", 83}};
// clang-format on

struct KeyEvent {
  // The member order is the sort order: time first, then velocity, then key.
  size_t sample;
  int velocity;  // 0 releases the key
  int key;
  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const std::vector<TimedNote>& notes) {
  std::vector<KeyEvent> events;
  for (const TimedNote& note : notes) {
    // The lower bound of 1 matters because velocity 0 would turn the press into a release. Force
    // 1.5 gives 138, which is cut to 127.
    const int velocity = std::clamp(static_cast<int>(note.force * kOrdinaryVelocity), 1, 127);
    events.push_back({SamplesIn(note.start), velocity, note.key});
    events.push_back({SamplesIn(note.start + note.length), 0, note.key});
  }
  // At equal times a release sorts before a press. When one note on key 60 ends at sample 16000
  // and the next begins there, the old one is released first; the other way round, the release
  // would cut off the new note.
  std::ranges::sort(events);
  return events;
}

class Synthesiser {
 public:
  Synthesiser() {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kBakeSampleRate);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 0);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
    // Unpacking the whole font takes seconds; this unpacks only the instruments in use.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    synth.reset(new_fluid_synth(settings.get()));
    // Keeps the font's id, which Play needs to select a program from it.
    font = fluid_synth_sfload(synth.get(), kSoundFont, 0);
    // If this throws, the static object in PlayNotes stays unconstructed and the next call tries
    // again.
    if (font == FLUID_FAILED) throw std::runtime_error(fmt::format("cannot load {}", kSoundFont));
  }

  Signal Play(const Instrument& instrument, const std::vector<TimedNote>& notes) {
    constexpr int kDrumBank = 128;
    const int channel = instrument.drumKey ? kDrumChannel : 0;
    // For drums this selects only the kit. Which piece sounds depends on the key of each note, so
    // callers must put the drum key into the notes.
    fluid_synth_program_select(synth.get(), channel, font, instrument.drumKey ? kDrumBank : 0,
                               instrument.program);
    Signal output;
    for (const KeyEvent& event : KeyEvents(notes)) {
      // Events that fall on the same sample render nothing between them, so a chord starts
      // together.
      RenderUpTo(output, event.sample);
      fluid_synth_noteon(synth.get(), channel, event.key, event.velocity);
    }
    RenderUpTo(output, output.size() + SamplesIn(kRingOutSeconds));
    Silence(channel);
    return output;
  }

 private:
  // Extends the output to `end` samples. The left channel is written straight into the new part
  // and the right one is added to it, so the result is the sum of both and not their average.
  void RenderUpTo(Signal& output, size_t end) {
    const size_t start = output.size();
    if (end <= start) return;
    output.resize(end);
    Signal right(end - start);
    fluid_synth_write_float(synth.get(), static_cast<int>(right.size()), &output[start], 0, 1,
                            right.data(), 0, 1);
    MixInto(output, right, start, 1);
  }

  // Renders and drops 640 samples, so that remains of this performance do not open the next one.
  void Silence(int channel) {
    fluid_synth_all_sounds_off(synth.get(), channel);
    Signal discarded;
    RenderUpTo(discarded, SamplesIn(0.02));
  }

  // Declared before the synthesiser so that it is destroyed after it; FluidSynth needs the
  // settings to outlive the synth.
  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings{
      new_fluid_settings(), &delete_fluid_settings};
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth{nullptr, &delete_fluid_synth};
  int font = 0;
};

}  // namespace

Instrument FindInstrument(std::string_view name) {
  if (const auto it = kPrograms.find(name); it != kPrograms.end()) return {it->second, {}};
  if (const auto it = kDrums.find(name); it != kDrums.end()) return {0, it->second};
  throw std::runtime_error(fmt::format("'{}' is not an instrument", name));
}

Signal PlayNotes(const Instrument& instrument, const std::vector<TimedNote>& notes) {
  static std::mutex mutex;
  const std::lock_guard lock(mutex);
  // Built at the first call, under the lock, and kept until the program exits.
  static Synthesiser synthesiser;
  return synthesiser.Play(instrument, notes);
}

}  // namespace tg
