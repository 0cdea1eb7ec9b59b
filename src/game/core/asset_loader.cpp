#include "game/core/asset_loader.h"

#include "engine/assets/asset_bundle.h"
#include "engine/base/strings.h"
#include "engine/scene/template.h"
#include "game/level/biome_definition.h"
#include "game/orchard/fruit_tree_definition.h"
#include "game/orchard/mountain_definition.h"
#include "game/profile/fruit/fruit_definition.h"
#include "game/profile/fruit/zirazavod_data.h"
#include "game/progression/cannon/cannon_upgrade_config.h"
#include "game/progression/challenges/challenge_dictionary.h"
#include "game/progression/garage/mount_dictionary.h"
#include "game/services/limited_time_offer_profile.h"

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

template <class T>
const T* Load(const AssetBundle* bundle, const std::string& name) {
  return bundle ? bundle->Load<T>(name) : nullptr;
}

}  // namespace

std::string AssetLoader::GetAssetBundleManifestName() { return AssetBundle::kManifestBundle; }

const MountainDefinition* AssetLoader::GetMountain(const std::string& name) {
  return Load<MountainDefinition>(OpenWithDependencies(kFruitDataBundle), name);
}

const FruitDefinition* AssetLoader::GetFruitDefinition(const std::string& name) {
  return Load<FruitDefinition>(OpenWithDependencies(kFruitDataBundle), name);
}

const FruitTreeDefinition* AssetLoader::GetTreeDefinition(const std::string& name) {
  return Load<FruitTreeDefinition>(OpenWithDependencies(kFruitDataBundle), name);
}

const TreeStoreTierListDefinition* AssetLoader::GetTreeStoreTeirListDefinition() {
  return Load<TreeStoreTierListDefinition>(OpenWithDependencies(kFruitDataBundle),
                                           "Base Tree Store Tree List");
}

const BiomeDefinition* AssetLoader::LoadBiome(const std::string& name) {
  return Load<BiomeDefinition>(OpenWithDependencies(ToLowerAscii(name)), name);
}

const Template* AssetLoader::GetUIMenuTemplate(const std::string& name) {
  return Load<Template>(OpenWithDependencies("ui_menus"), name);
}

const ChallengeDictionary* AssetLoader::LoadChallengeDictionary() {
  return Load<ChallengeDictionary>(OpenAlone("challenge dictionary"), "Challenge Dictionary");
}

const WorldBiomeLineUp* AssetLoader::LoadWorldBiomeLineUp() {
  return Load<WorldBiomeLineUp>(OpenAlone("world biome line up"), "World Biome Line Up");
}

const CannonUpgradeConfig* AssetLoader::LoadCannonUpgradeConfig() {
  return Load<CannonUpgradeConfig>(OpenAlone("cannon upgrade config"), "Cannon Upgrade Config");
}

const LimitedTimeOfferDictionary* AssetLoader::LoadLimitedTimeOfferDictionary() {
  return Load<LimitedTimeOfferDictionary>(OpenAlone("limited time offers"), "Limited Time Offers");
}

const MountDictionary* AssetLoader::LoadMountDictionary() {
  return Load<MountDictionary>(OpenWithDependencies("mount dictionary"), "Mount Dictionary");
}

const ZirazavodData* AssetLoader::LoadZirazavodData() {
  return Load<ZirazavodData>(OpenWithDependencies("zirazavod data"), "Zirazavod Data");
}

}  // namespace tg
