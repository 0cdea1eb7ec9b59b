#include "game/core/asset_loader.h"

#include "engine/assets/asset_bundle.h"
#include "engine/base/strings.h"
#include "engine/scene/template.h"

namespace tg {
namespace {

constexpr const char* kFruitDataBundle = "fruit_data_0";

const AssetBundle* OpenAlone(const std::string& name) { return AssetBundle::Open(name); }

const AssetBundle* OpenWithDependencies(const std::string& name) {
  if (!AssetBundle::IsOpen(name)) {
    for (const std::string& needed : AssetBundle::Dependencies(name)) AssetBundle::Open(needed);
  }
  return AssetBundle::Open(name);
}

// PENDING: lead makes this a typed load once all the classes have landed.
template <class T>
const T* Load(const AssetBundle* bundle, const std::string& name, const char* type) {
  static const char* wanted;
  wanted = type;
  const AssetFilter filter{&typeid(Asset),
                           [](const Asset& a) { return TypeName(typeid(a)) == wanted; }};
  return bundle ? reinterpret_cast<const T*>(Assets::Find(filter, name)) : nullptr;
}
#define LOAD(T, bundle, name) Load<T>(bundle, name, #T)

}  // namespace

std::string AssetLoader::GetAssetBundleManifestName() { return AssetBundle::kManifestBundle; }

const MountainDefinition* AssetLoader::GetMountain(const std::string& name) {
  return LOAD(MountainDefinition, OpenWithDependencies(kFruitDataBundle), name);
}

const FruitDefinition* AssetLoader::GetFruitDefinition(const std::string& name) {
  return LOAD(FruitDefinition, OpenWithDependencies(kFruitDataBundle), name);
}

const FruitTreeDefinition* AssetLoader::GetTreeDefinition(const std::string& name) {
  return LOAD(FruitTreeDefinition, OpenWithDependencies(kFruitDataBundle), name);
}

const TreeStoreTierListDefinition* AssetLoader::GetTreeStoreTeirListDefinition() {
  return LOAD(TreeStoreTierListDefinition, OpenWithDependencies(kFruitDataBundle),
              "Base Tree Store Tree List");
}

const BiomeDefinition* AssetLoader::LoadBiome(const std::string& name) {
  return LOAD(BiomeDefinition, OpenWithDependencies(ToLowerAscii(name)), name);
}

const Template* AssetLoader::GetUIMenuTemplate(const std::string& name) {
  return LOAD(Template, OpenWithDependencies("ui_menus"), name);
}

const ChallengeDictionary* AssetLoader::LoadChallengeDictionary() {
  return LOAD(ChallengeDictionary, OpenAlone("challenge dictionary"), "Challenge Dictionary");
}

const WorldBiomeLineUp* AssetLoader::LoadWorldBiomeLineUp() {
  return LOAD(WorldBiomeLineUp, OpenAlone("world biome line up"), "World Biome Line Up");
}

const CannonUpgradeConfig* AssetLoader::LoadCannonUpgradeConfig() {
  return LOAD(CannonUpgradeConfig, OpenAlone("cannon upgrade config"), "Cannon Upgrade Config");
}

const LimitedTimeOfferDictionary* AssetLoader::LoadLimitedTimeOfferDictionary() {
  return LOAD(LimitedTimeOfferDictionary, OpenAlone("limited time offers"), "Limited Time Offers");
}

const MountDictionary* AssetLoader::LoadMountDictionary() {
  return LOAD(MountDictionary, OpenWithDependencies("mount dictionary"), "Mount Dictionary");
}

const ZirazavodData* AssetLoader::LoadZirazavodData() {
  return LOAD(ZirazavodData, OpenWithDependencies("zirazavod data"), "Zirazavod Data");
}

}  // namespace tg
