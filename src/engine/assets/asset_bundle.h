// The files that hold the baked assets, and the manifest that lists them.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "engine/assets/asset.h"
#include "engine/assets/node.h"

namespace tg {

// An asset that is not loaded yet: its class, its name and its fields.
struct AssetSource {
  std::string type;
  std::string name;
  std::string bundle;
  Node data;
};

class AssetBundle {
 public:
  static constexpr const char* kManifestBundle = "Android";
  static constexpr const char* kManifestAsset = "assetbundlemanifest";

  // Reads the manifest in `folder`. False, with an error logged, if it is missing or damaged.
  static bool Mount(const std::string& folder);
  static const std::string& Folder();
  // Makes an asset findable without a file, in place of any of the same class and name.
  static void MountSource(AssetSource source);

  // Reads the file the first time only. Null, with an error logged, if it is missing or damaged.
  static const AssetBundle* Open(const std::string& name);
  static bool IsOpen(const std::string& name);
  // Forgets the files' bytes. Assets already loaded stay valid.
  static void CloseAll();
  // Direct and indirect, in the manifest's order.
  static std::vector<std::string> Dependencies(const std::string& name);
  static std::vector<std::string> AllNames();

  // The fields of a loaded asset as its bundle holds them, for one that lets go of a large part
  // while it is not in use. None, with an error logged, if the file has gone bad since.
  static std::optional<Node> ReadAgain(AssetFilter filter, std::string_view name);

  // Null unless this bundle holds it.
  template <class T>
  const T* Load(std::string_view assetName) const {
    return static_cast<const T*>(Load(AssetFilter::Of<T>(), assetName));
  }

  // For the bake. Loads every mounted source, which reports its faults as errors in the log.
  static void CheckMounted();
  // The bytes of each bundle's file, the manifest's among them.
  static std::map<std::string, std::string> PackMounted();

 private:
  const Asset* Load(AssetFilter filter, std::string_view assetName) const;

  std::string name;
};

}  // namespace tg
