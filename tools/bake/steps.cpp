/*
 * Carries one Content from authored form to mounted assets. The import and generate steps change
 * it in place, while the mount step takes it by value, so that it can move each asset out.
 */
#include "bake/steps.h"

#include "bake/import_audio.h"
#include "bake/interface/languages.h"
#include "bake/interface/sprites.h"
#include "bake/models/drawing_steps.h"
#include "bake/work.h"
#include "engine/assets/fields.h"
#include "engine/base/compression.h"

namespace tg {
namespace {

// A texture stays so in memory too, until it is drawn.
void DeflateTextures(Content& content) {
  const std::vector<AssetSource*> textures = content.OfType("Texture");
  // Each call changes only its own texture's node, so the threads need no lock.
  InParallel(textures.size(), [&](size_t i) {
    Node& texture = textures[i]->data;
    if (texture.Find("pixels"))
      texture.Set("deflated", Node::Scalar(Deflate(texture.Take("pixels").text)));
  });
}

}  // namespace

void ImportAssets(Content& content) {
  ImportDrawingAssets(content);
  ImportAudio(content);
}

void GenerateAssets(Content& content) {
  BakeSprites(content);
  BakeTranslations(content);
  BakeFonts(content);
}

void MountAssets(Content content) {
  DeflateTextures(content);
  std::map<std::pair<std::string, std::string>, std::string> places;
  for (AssetSource& asset : content.assets) {
    // The first definition keeps its place in the map, so a third one is also reported against the
    // first.
    const auto [place, isNew] = places.try_emplace({asset.type, asset.name}, asset.data.Where());
    if (!isNew) Fields::Error(asset.data, "is also defined at " + place->second);
    AssetBundle::MountSource(std::move(asset));
  }
}

}  // namespace tg
