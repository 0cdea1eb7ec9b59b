/*
 * Loads a biome, drops it and closes the bundles in timed steps, with a log line after each
 * change.
 */
#include "game/core/testing_aids.h"

#include "engine/assets/asset_bundle.h"
#include "game/core/asset_loader.h"

namespace tg {

REGISTER_COMPONENT(SaveTestingComponent);
REGISTER_COMPONENT(TestCompression);

Routine SaveTestingComponent::LoadAndUnload() {
  co_await Seconds(1);
  // Without a slash, npos + 1 wraps to 0 and keeps the whole string; "a/b/Ice.asset" ends up as
  // "Ice".
  const std::string file = biomeReference.substr(biomeReference.rfind('/') + 1);
  biome = AssetLoader::LoadBiome(file.substr(0, file.rfind('.')));
  LogInfo("BiomeLoaded");
  co_await Seconds(1);
  biome = nullptr;
  LogInfo("Biome Destroyed");
  co_await Seconds(2);
  AssetBundle::CloseAll();
  LogInfo("Bundles Unloaded");
}

}  // namespace tg
