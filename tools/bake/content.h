// The authored content on its way from files to bundles.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"

namespace tg {

struct Content {
  std::string folder;
  std::vector<AssetSource> assets;

  // Pointers into `assets`: adding an asset invalidates them.
  std::vector<AssetSource*> OfType(std::string_view type);
  // Takes out the entries of a section that only the bake understands.
  std::vector<AssetSource> TakeType(std::string_view type);
  void Add(std::string type, std::string name, Node data, std::string bundle = "common");
  // Full paths of the files at any depth below `subfolder`, sorted.
  std::vector<std::string> Files(const std::string& subfolder, std::string_view extension) const;
};

// Every YAML file of the folder, parsed but not expanded: a list of maps of sections.
Node ReadDocuments(const std::string& folder);
Node ParseYaml(const std::string& text, const std::string& fileName);
// Expands the assets of `documents`, which may use what `library` defines.
Content ExpandDocuments(const Node& documents, const Node& library = {});

// A scalar that reports errors against a file that is not YAML.
Node NodeInFile(const std::string& path, std::string text);
// The file's name without folders or extension.
std::string StemOf(const std::string& path);

}  // namespace tg
