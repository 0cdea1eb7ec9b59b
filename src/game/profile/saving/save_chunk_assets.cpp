// The chunk's asset references, apart from the rest so that the format builds without the game.
#include "engine/base/log.h"
#include "game/core/asset_loader.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/fruit/fruit_definition.h"
#include "game/profile/saving/save_chunk.h"
#include "game/profile/saving/save_data_converter.h"

namespace tg {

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
  const auto load = [](ByteView name) {
    return AssetLoader::GetMountain(std::string(AsText(name)));
  };
  return Decode(SaveDataType::Mountain, label, data, load) && data;
}

bool SaveChunk::GetData(std::string_view label, const FruitDefinition*& data) const {
  const auto load = [](ByteView name) {
    return AssetLoader::GetFruitDefinition(std::string(AsText(name)));
  };
  return Decode(SaveDataType::FruitDefinition, label, data, load) && data;
}

bool SaveChunk::GetData(std::string_view label, const FruitTreeDefinition*& data) const {
  const auto load = [](ByteView name) {
    return AssetLoader::GetTreeDefinition(std::string(AsText(name)));
  };
  return Decode(SaveDataType::FruitTreeDefinition, label, data, load) && data;
}

bool SaveChunk::StoreAsset(SaveDataType type, std::string_view label, const Asset* asset,
                           std::string_view kind) {
  if (!asset) {
    LogWarning("Cannot save null {}", kind);
    return false;
  }
  return Store(type, label, SaveDataConverter::StringToBytes(asset->Name()));
}

}  // namespace tg
