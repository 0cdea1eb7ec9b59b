// The chunk's asset references, apart from the rest so that the format builds without the game.
#include "engine/base/log.h"
#include "game/core/asset_loader.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/fruit/fruit_definition.h"
#include "game/profile/saving/save_chunk.h"
#include "game/profile/saving/save_data_converter.h"

namespace tg {

const std::string& SaveChunk::GetAssetName(const Asset& asset) { return asset.Name(); }

const MountainDefinition* SaveChunk::LoadMountain(const std::string& name) {
  return AssetLoader::GetMountain(name);
}

const FruitDefinition* SaveChunk::LoadFruitDefinition(const std::string& name) {
  return AssetLoader::GetFruitDefinition(name);
}

const FruitTreeDefinition* SaveChunk::LoadFruitTreeDefinition(const std::string& name) {
  return AssetLoader::GetTreeDefinition(name);
}

// Reads a saved name and resolves it through `load`. The final check on `data` turns a name for
// which the loader gives null into false, so a true result comes with a non-null pointer.
template <class T>
bool SaveChunk::DecodeAsset(SaveDataType type, std::string_view label, const T*& data,
                            const T* (*load)(const std::string&)) const {
  // Decode hands over raw bytes while the loaders take a std::string, so this step joins the two.
  const auto loadNamed = [load](ByteView name) {
    return load(SaveDataConverter::StringFromBytes(name));
  };
  return Decode(type, label, data, loadNamed) && data;
}

// The full class definition has to be included for the pointer to convert to const Asset*; a
// forward declaration would not compile here. The SaveDataType is the one that the matching
// GetData passes, so the two change together.
bool SaveChunk::UpdateData(std::string_view label, const MountainDefinition* data) {
  return StoreAsset(SaveDataType::Mountain, label, data, "mountain");
}

bool SaveChunk::UpdateData(std::string_view label, const FruitDefinition* data) {
  return StoreAsset(SaveDataType::FruitDefinition, label, data, "fruit definition");
}

bool SaveChunk::UpdateData(std::string_view label, const FruitTreeDefinition* data) {
  return StoreAsset(SaveDataType::FruitTreeDefinition, label, data, "fruit tree definition");
}

bool SaveChunk::GetData(std::string_view label, const MountainDefinition*& data) const {
  return DecodeAsset(SaveDataType::Mountain, label, data, LoadMountain);
}

bool SaveChunk::GetData(std::string_view label, const FruitDefinition*& data) const {
  return DecodeAsset(SaveDataType::FruitDefinition, label, data, LoadFruitDefinition);
}

bool SaveChunk::GetData(std::string_view label, const FruitTreeDefinition*& data) const {
  return DecodeAsset(SaveDataType::FruitTreeDefinition, label, data, LoadFruitTreeDefinition);
}

// Only the asset's name goes into the chunk, never its contents, so a renamed asset is no longer
// found under the name in an older save. StringToBytes keeps the name's bytes as they are, without
// the reduction to ASCII that string arrays get.
bool SaveChunk::StoreAsset(SaveDataType type, std::string_view label, const Asset* asset,
                           std::string_view kind) {
  // Must come before the dereference below. A null asset stores nothing and returns false.
  if (!asset) {
    LogWarning("Cannot save null {}", kind);
    return false;
  }
  return Store(type, label, SaveDataConverter::StringToBytes(GetAssetName(*asset)));
}

}  // namespace tg
