/*
 * Turns Sound, Score and Music entries into the clips, events and references used for playback,
 * which are tied together by name. AddEffect runs before a sound is rendered, because it strips
 * the playback keys and leaves the recipe. Scores are rendered before any music is added, because
 * AddMusic needs to know which of them have an intro. Rendering runs in parallel, while `content`
 * is changed only in sequence.
 */
#include "bake/import_audio.h"

#include <set>

#include "bake/audio/score.h"
#include "bake/audio/synth.h"
#include "bake/work.h"
#include "engine/assets/fields.h"
#include "engine/audio/ogg.h"
#include "game/core/audio/audio_manager.h"

namespace tg {
namespace {

constexpr const char* kRenderingCode = "tools/bake/audio";
// AddClips names the intro clip with this and AddMusic refers to it by the same name, so both must
// use it.
constexpr const char* kIntroSuffix = " intro";
constexpr float kMusicFadeIn = 0.05f;
constexpr float kMusicFadeOut = 0.7f;

Node MapOf(std::initializer_list<std::pair<const char*, Node>> entries) {
  Node map = Node::Map();
  for (const auto& [key, value] : entries) map.Set(key, value);
  return map;
}

Node Text(std::string text) { return Node::Scalar(std::move(text)); }
Node Flag(bool value) { return Text(value ? "true" : "false"); }

Node Clip(const Recording& recording) {
  // An empty recording gives a null node, which AddClips takes to mean that there is no intro.
  if (recording.front().empty()) return {};
  const std::vector<uint8_t> ogg = EncodeOgg(recording, kBakeSampleRate);
  // The encoded bytes travel as a scalar's text; a std::string keeps zero bytes.
  return MapOf({{"ogg", Text({ogg.begin(), ogg.end()})}});
}

Node ClipsOf(const SoundRecipe& recipe) { return MapOf({{"clip", Clip({Synthesise(recipe)})}}); }

Node ClipsOf(const Score& score) {
  const RenderedScore rendered = RenderScore(score);
  Node loop = Clip(rendered.loop);
  Node phraseEnds = Node::List();
  for (const double end : rendered.phraseEnds) phraseEnds.items.push_back(Node::Number(end));
  loop.Set("phraseEnds", phraseEnds);
  return MapOf({{"clip", loop}, {"intro", Clip(rendered.intro)}});
}

template <class Recipe>
Node Render(const Node& source) {
  // Cached is told of the source and the folder of the rendering code, so the lambda should depend
  // on nothing else.
  return Cached(kRenderingCode, source.Encode(), [&] {
    Recipe recipe;
    Fields fields(source);
    ReadValue(fields, source, recipe);
    try {
      return ClipsOf(recipe);
    } catch (const std::runtime_error& error) {
      // The exception ends here as an error against the source, so one bad recipe does not stop
      // the others from being rendered.
      Fields::Error(source, error.what());
      return Node();
    }
  });
}

// Adds a clip of each source's name, and gives the names of those that have an intro as well.
template <class Recipe>
std::set<std::string> AddClips(Content& content, const std::vector<AssetSource>& sources) {
  std::vector<Node> rendered(sources.size());
  // Each task writes only its own slot, so no lock is needed. The clips are added afterwards in
  // one thread, in the order of the sources.
  InParallel(sources.size(), [&](size_t i) { rendered[i] = Render<Recipe>(sources[i].data); });
  std::set<std::string> withIntro;
  for (size_t i = 0; i < sources.size(); ++i) {
    const AssetSource& source = sources[i];
    content.Add("AudioClip", source.name, rendered[i].Take("clip"), source.bundle);
    if (rendered[i]["intro"].IsNull()) continue;
    content.Add("AudioClip", source.name + kIntroSuffix, rendered[i].Take("intro"), source.bundle);
    withIntro.insert(source.name);
  }
  return withIntro;
}

// Takes the keys about playback out of the sound, which leaves its recipe.
void AddEffect(Content& content, AssetSource& sound) {
  Node& data = sound.data;
  const std::string path = "event:/Effects/" + sound.name;
  // Only looked at, not taken, so that `loop` stays in the recipe.
  const bool loops = !data["loop"].IsNull();
  // Take stands before "||" so that it runs for looping sounds too; the other way round, `tracked`
  // would be left in their recipe.
  const bool isTracked = data.Take("tracked").text == "true" || loops;
  const bool isInterface = data.Take("interface").text == "true";
  const Node parameter = data.Take("parameter");

  Node event =
      MapOf({{"group", Text(isInterface ? AudioManager::UI_VCA_PATH : AudioManager::SFX_VCA_PATH)},
             {"layers", MapOf({{"clip", Text(sound.name)}})},
             {"loops", Flag(loops)}});
  for (const char* key : {"fadeIn", "fadeOut", "range", "vary", "climb", "climbWindow"}) {
    event.Set(key, data.Take(key));
  }
  if (!parameter.IsNull()) {
    // Only a sound with a parameter gives up `volume` and `pitch` here; otherwise they stay in the
    // data that Render reads.
    event.Set("parameters", MapOf({{"name", parameter},
                                   {"initial", Node::Number(0.5)},
                                   {"volume", data.Take("volume")},
                                   {"pitch", data.Take("pitch")}}));
  }
  content.Add("AudioEvent", path, std::move(event), sound.bundle);
  content.Add("SoundEffect", sound.name,
              MapOf({{"eventName", Text(path)},
                     {"soundPlayType", Text(isTracked ? "Loop" : "OneShot")},
                     {"parameterName", parameter}}),
              sound.bundle);
}

struct MusicRecipe {
  void Describe(Fields& fields) {
    REQUIRED_FIELD(scores);
    FIELD(pickedBy);
    FIELD(endedBy);
    FIELD(intro);
  }

  std::vector<Node> scores;
  Node pickedBy;  // The parameter whose value, from 1, picks the score.
  Node endedBy;   // The parameter that, at 1, ends the music with the tune's phrase.
  // When false, the music starts without an intro even if its score has one.
  bool intro = true;
};

void AddMusic(Content& content, const AssetSource& music, const std::set<std::string>& withIntro) {
  MusicRecipe recipe;
  Fields fields(music.data);
  ReadValue(fields, music.data, recipe);
  Node layers = Node::List();
  // The order of the scores becomes the order of the layers, which is what the `pickedBy`
  // parameter counts through.
  for (const Node& score : recipe.scores) {
    const bool hasIntro = recipe.intro && withIntro.contains(score.text);
    layers.items.push_back(
        MapOf({{"clip", score}, {"intro", hasIntro ? Text(score.text + kIntroSuffix) : Node()}}));
  }
  Node parameters = Node::List();
  if (!recipe.pickedBy.IsNull()) {
    parameters.items.push_back(MapOf({{"name", recipe.pickedBy}, {"picksLayer", Flag(true)}}));
  }
  if (!recipe.endedBy.IsNull()) {
    parameters.items.push_back(MapOf({{"name", recipe.endedBy}, {"endsPhrase", Flag(true)}}));
  }
  const std::string path = "event:/Music/" + music.name;
  content.Add("AudioEvent", path,
              MapOf({{"group", Text(AudioManager::MUSIC_VCA_PATH)},
                     {"layers", layers},
                     {"parameters", parameters},
                     {"loops", Flag(true)},
                     {"streamed", Flag(true)},
                     {"fadeIn", Node::Number(kMusicFadeIn)},
                     {"fadeOut", Node::Number(kMusicFadeOut)}}),
              music.bundle);
  content.Add("MusicReference", music.name, MapOf({{"eventName", Text(path)}}), music.bundle);
}

}  // namespace

void ImportAudio(Content& content) {
  // The entries are taken out into a vector of their own, so references to them stay valid while
  // Add makes the content's assets grow.
  std::vector<AssetSource> sounds = content.TakeType("Sound");
  for (AssetSource& sound : sounds) AddEffect(content, sound);
  AddClips<SoundRecipe>(content, sounds);
  const std::set<std::string> withIntro = AddClips<Score>(content, content.TakeType("Score"));
  for (const AssetSource& music : content.TakeType("Music")) AddMusic(content, music, withIntro);
}

}  // namespace tg
