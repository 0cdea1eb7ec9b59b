/*
 * Ties each kind of authored content to its bundle and to the asset name inside it. The getters
 * all go through Load, which has Open make the bundle available and then asks it for the asset by
 * type and name. No result is kept here, so each call repeats the lookup, though not the opening
 * of the bundle.
 */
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

// The name is only a view, so its characters must outlive the source. The constants below point at
// literals.
struct BundleSource {
  std::string_view name;
  // On: the bundles that the engine lists as dependencies are opened before this one. Off: only
  // the bundle itself is opened.
  bool opensDependencies;
};

constexpr BundleSource fruitDataBundle{"fruit_data_0", true};
constexpr BundleSource uiMenusBundle{"ui_menus", true};
constexpr BundleSource challengeDictionaryBundle{"challenge dictionary", false};
constexpr BundleSource worldBiomeLineUpBundle{"world biome line up", false};
constexpr BundleSource cannonUpgradeConfigBundle{"cannon upgrade config", false};
constexpr BundleSource limitedTimeOffersBundle{"limited time offers", false};
constexpr BundleSource mountDictionaryBundle{"mount dictionary", true};
constexpr BundleSource zirazavodBundle{"zirazavod data", true};

// The engine keeps the one set of open bundles, so none opens twice.
const AssetBundle* Open(const BundleSource& source) {
  const std::string name(source.name);
  // The dependencies are gone through only while the bundle is still closed; later loads go
  // straight to the engine's open one.
  if (source.opensDependencies && !AssetBundle::IsOpen(name)) {
    for (const std::string& needed : AssetBundle::Dependencies(name)) AssetBundle::Open(needed);
  }
  return AssetBundle::Open(name);
}

template <class T>
const T* Load(const BundleSource& source, const std::string& name) {
  // A bundle that does not open gives null just as a missing asset does, so callers need a single
  // check.
  const AssetBundle* bundle = Open(source);
  return bundle ? bundle->Load<T>(name) : nullptr;
}

}  // namespace

std::string AssetLoader::GetAssetBundleManifestName() { return AssetBundle::kManifestBundle; }

// Mountains, fruits, trees and the tier list share one bundle, so the first of these loads opens
// it for the rest.
const MountainDefinition* AssetLoader::GetMountain(const std::string& name) {
  return Load<MountainDefinition>(fruitDataBundle, name);
}

const FruitDefinition* AssetLoader::GetFruitDefinition(const std::string& name) {
  return Load<FruitDefinition>(fruitDataBundle, name);
}

const FruitTreeDefinition* AssetLoader::GetTreeDefinition(const std::string& name) {
  return Load<FruitTreeDefinition>(fruitDataBundle, name);
}

const TreeStoreTierListDefinition* AssetLoader::GetTreeStoreTeirListDefinition() {
  return Load<TreeStoreTierListDefinition>(fruitDataBundle, "Base Tree Store Tree List");
}

const BiomeDefinition* AssetLoader::LoadBiome(const std::string& name) {
  // The bundle's name is the biome's in lower case, while the asset keeps its own spelling: "Snow
  // Peak" is looked up in "snow peak". The lowered string is a temporary that lives until Load
  // returns, which is long enough for the view in the source.
  return Load<BiomeDefinition>({ToLowerAscii(name), true}, name);
}

const Template* AssetLoader::GetUIMenuTemplate(const std::string& name) {
  return Load<Template>(uiMenusBundle, name);
}

// Opens its bundle without dependencies, as do the three loads that follow; the last two open
// theirs.
const ChallengeDictionary* AssetLoader::LoadChallengeDictionary() {
  return Load<ChallengeDictionary>(challengeDictionaryBundle, "Challenge Dictionary");
}

const WorldBiomeLineUp* AssetLoader::LoadWorldBiomeLineUp() {
  return Load<WorldBiomeLineUp>(worldBiomeLineUpBundle, "World Biome Line Up");
}

const CannonUpgradeConfig* AssetLoader::LoadCannonUpgradeConfig() {
  return Load<CannonUpgradeConfig>(cannonUpgradeConfigBundle, "Cannon Upgrade Config");
}

const LimitedTimeOfferDictionary* AssetLoader::LoadLimitedTimeOfferDictionary() {
  return Load<LimitedTimeOfferDictionary>(limitedTimeOffersBundle, "Limited Time Offers");
}

const MountDictionary* AssetLoader::LoadMountDictionary() {
  return Load<MountDictionary>(mountDictionaryBundle, "Mount Dictionary");
}

const ZirazavodData* AssetLoader::LoadZirazavodData() {
  return Load<ZirazavodData>(zirazavodBundle, "Zirazavod Data");
}

}  // namespace tg
