// Gives the game its authored content from the bundles. Every load is synchronous, a bundle opens
// once, and an asset that is not in its bundle gives null.
#pragma once

#include <string>

namespace tg {

class BiomeDefinition;
class CannonUpgradeConfig;
class ChallengeDictionary;
class FruitDefinition;
class FruitTreeDefinition;
class LimitedTimeOfferDictionary;
class MountainDefinition;
class MountDictionary;
class Template;
class TreeStoreTierListDefinition;
class WorldBiomeLineUp;
class ZirazavodData;

class AssetLoader {
 public:
  static std::string GetAssetBundleManifestName();

  static const MountainDefinition* GetMountain(const std::string& name);
  static const FruitDefinition* GetFruitDefinition(const std::string& name);
  static const FruitTreeDefinition* GetTreeDefinition(const std::string& name);
  static const TreeStoreTierListDefinition* GetTreeStoreTeirListDefinition();
  static const BiomeDefinition* LoadBiome(const std::string& name);
  static const Template* GetUIMenuTemplate(const std::string& name);
  static const ChallengeDictionary* LoadChallengeDictionary();
  static const WorldBiomeLineUp* LoadWorldBiomeLineUp();
  static const CannonUpgradeConfig* LoadCannonUpgradeConfig();
  static const LimitedTimeOfferDictionary* LoadLimitedTimeOfferDictionary();
  static const MountDictionary* LoadMountDictionary();
  static const ZirazavodData* LoadZirazavodData();
};

}  // namespace tg
