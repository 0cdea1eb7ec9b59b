// Authored data with a name. A loaded asset never changes and lives for the whole process, so the
// game holds it by plain `const` pointer.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/names.h"

namespace tg {

class Fields;

class Asset {
 public:
  virtual ~Asset() = default;

  // Declares the authored fields; see engine/assets/fields.h.
  virtual void Describe(Fields& /*fields*/) {}
  // Runs once the fields are read, also while baking: derive values, and refuse bad ones with
  // `fields.Error`. No drawing or sound here.
  virtual void OnLoaded(Fields& /*fields*/) {}
  // Runs at each Assets::Find of a bundle's asset, for one that lets go of a part while unwanted.
  virtual void OnFound() const {}

  const std::string& Name() const { return assetName; }
  void SetName(std::string name) { assetName = std::move(name); }

 private:
  std::string assetName;
};

// Picks out the assets of one class and of the classes derived from it.
struct AssetFilter {
  const std::type_info* type;
  bool (*accepts)(const Asset&);

  template <class T>
  static AssetFilter Of() {
    return {&typeid(T), [](const Asset& a) { return dynamic_cast<const T*>(&a) != nullptr; }};
  }
};

// Finds assets in whichever bundle holds them, opening it if need be. Assets of unrelated classes
// may share a name. The built-in resources are the assets whose names are paths, as "UI/Canvases".
class Assets {
 public:
  // Null if there is none.
  template <class T>
  static const T* Find(std::string_view name) {
    return static_cast<const T*>(Find(AssetFilter::Of<T>(), name));
  }
  // In order of name.
  template <class T>
  static std::vector<const T*> FindAll(std::string_view namePrefix = {}) {
    std::vector<const T*> all;
    for (const std::string& name : Names(AssetFilter::Of<T>(), namePrefix)) {
      if (const T* asset = Find<T>(name)) all.push_back(asset);
    }
    return all;
  }

  static const Asset* Find(AssetFilter filter, std::string_view name);
  // Loads nothing.
  static std::vector<std::string> Names(AssetFilter filter, std::string_view namePrefix = {});
};

using AssetFactory = std::unique_ptr<Asset> (*)();
bool RegisterAssetType(const char* name, AssetFactory create);

// In the class's source file: lets content define assets under the class's name.
#define REGISTER_ASSET(Class)                                                        \
  [[maybe_unused]] static const bool k##Class##Registered = ::tg::RegisterAssetType( \
      #Class, []() -> std::unique_ptr<::tg::Asset> { return std::make_unique<Class>(); })

}  // namespace tg
