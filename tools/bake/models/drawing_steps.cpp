/*
 * Turns the authored recipes for models, skies, plain colours, pictures and shaders into finished
 * assets. The steps run one after another on the same content, and each finds its assets by type,
 * then changes them in place or adds new ones. Models and skies are computed in parallel and
 * through the cache, but the list of assets itself only changes outside the parallel parts.
 */
#include "bake/models/drawing_steps.h"

#include <fmt/core.h>

#include "bake/models/model.h"
#include "bake/models/sky.h"
#include "bake/work.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"

namespace tg {
namespace {

constexpr const char* kSources = "tools/bake/models";

// Keeps the asset's place in its file, for later messages.
void Replace(Node& recipe, Node baked) {
  recipe.items = std::move(baked.items);
  // Reaches the values three levels down, such as the material of each sub-mesh, so that a fault
  // found there later points at the recipe.
  for (Node& field : recipe.items) {
    for (Node& item : field.items) {
      for (Node& value : item.items)
        std::tie(value.file, value.line) = std::pair(recipe.file, recipe.line);
    }
  }
}

// Gives each recipe that is written in place of a mesh's name a name of its own.
void HoistRecipes(Node& node, std::map<std::string, Node>& recipes) {
  for (Node& item : node.items) {
    if (item.key != "mesh" || !item.IsMap()) {
      HoistRecipes(item, recipes);
      continue;
    }
    // The name comes from the content, so equal recipes share one name and are baked once.
    const std::string name = fmt::format("#{:x}", std::hash<std::string>()(item.Encode()));
    recipes.emplace(name, item);
    // Only after the recipe was copied above, as this overwrites it with its name. Key and place
    // stay.
    item = {Node::Kind::Scalar, item.line, item.file, item.key, name};
  }
}

void ImportModels(Content& content) {
  std::map<std::string, Node> hoisted;
  // Hoisting ends before the first mesh is added, because adding to the assets while walking them
  // could invalidate the loop.
  for (AssetSource& asset : content.assets) HoistRecipes(asset.data, hoisted);
  for (auto& [name, recipe] : hoisted) content.Add("Mesh", name, std::move(recipe));
  // Taken after the last Add, which could otherwise leave these pointers dangling.
  const std::vector<AssetSource*> meshes = content.OfType("Mesh");
  InParallel(meshes.size(), [&](size_t i) {
    Node& recipe = meshes[i]->data;
    Replace(recipe, Cached(kSources, recipe.Encode(), [&] { return BakeModel(recipe); }));
  });
}

void ImportSkies(Content& content) {
  const std::vector<AssetSource> skies = content.TakeType("Sky");
  std::vector<Node> painted(skies.size());
  InParallel(skies.size(), [&](size_t i) {
    // Meshes are cached under the same sources, so the prefix keeps a sky apart from a mesh recipe
    // with the same text.
    painted[i] = Cached(kSources, "sky" + skies[i].data.Encode(), [&] {
      Node faces = Node::List();
      for (const Pixels& face : PaintSky(skies[i].data)) faces.items.push_back(face.ToNode());
      return faces;
    });
  });
  for (size_t i = 0; i < skies.size(); ++i) {
    Node material;
    material.Set("shader", Node::Scalar("Custom/Skybox Blend"));
    // Faces and names are matched by index, so PaintSky has to keep to the order of kSkyFaceNames.
    // For a sky S and a face F, the texture is "S F" and the material's field "_FTex".
    for (size_t face = 0; face < kSkyFaceNames.size(); ++face) {
      const std::string name = skies[i].name + " " + kSkyFaceNames[face];
      content.Add("Texture", name, std::move(painted[i].items[face]), skies[i].bundle);
      material.Set(fmt::format("_{}Tex", kSkyFaceNames[face]), Node::Scalar(name));
    }
    content.Add("Material", skies[i].name, std::move(material), skies[i].bundle);
  }
}

void ImportSwatches(Content& content) {
  for (AssetSource* texture : content.OfType("Texture")) {
    // Textures without a colour are left alone. For the others a single pixel replaces all of the
    // data.
    const Node given = texture->data.Take("color");
    if (given.IsNull()) continue;
    Color color;
    Fields fields(given);
    ReadValue(fields, given, color);
    Pixels swatch = Pixels::Blank(1, 1);
    swatch.Set(0, 0, color);
    texture->data = swatch.ToNode();
  }
}

void AddSpritesOfPictures(Content& content) {
  std::vector<AssetSource> sprites;
  for (const AssetSource* picture : content.OfType("Picture")) {
    sprites.push_back({"Sprite", picture->name, picture->bundle, {}});
    sprites.back().data.Set("texture", Node::Scalar(picture->name));
  }
  // Inserted only after the loop, whose pointers lead into this same list.
  content.assets.insert(content.assets.end(), sprites.begin(), sprites.end());
}

// Pastes files in place of their #include lines, and does the same within each pasted file. Names
// are looked up in `folder` at every depth, not beside the including file. A line counts only if
// it starts with #include and has a quoted name; others are kept.
std::string WithIncludes(const std::string& source, const std::string& folder, const Node& place) {
  std::string result;
  for (std::string_view line : Split(source, '\n')) {
    // The file name is the second part: #include "noise.glsl" splits into the directive,
    // noise.glsl and what follows.
    const std::vector<std::string_view> quoted = Split(line, '"');
    if (!line.starts_with("#include") || quoted.size() < 2) {
      result.append(line).push_back('\n');
    } else if (const auto text = ReadFile(folder + std::string(quoted[1]))) {
      result += WithIncludes(*text, folder, place);
    } else {
      Fields::Error(place, fmt::format("there is no '{}' in {}", quoted[1], folder));
    }
  }
  return result;
}

void ImportShaders(Content& content) {
  for (AssetSource* shader : content.OfType("Shader")) {
    Node* passes = shader->data.Find("passes");
    if (!passes) continue;
    for (Node& pass : passes->items) {
      Node* source = pass.Find("source");
      if (!source) continue;
      // A bare file name becomes an include line, so that it takes the same path as source written
      // in place.
      if (source->text.ends_with(".glsl")) source->text = "#include \"" + source->text + "\"";
      source->text = WithIncludes(source->text, content.folder + "/shaders/glsl/", *source);
    }
  }
}

}  // namespace

void ImportDrawingAssets(Content& content) {
  ImportModels(content);
  ImportSkies(content);
  ImportSwatches(content);
  AddSpritesOfPictures(content);
  ImportShaders(content);
}

}  // namespace tg
