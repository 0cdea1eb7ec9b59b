/*
 * Turns SVG drawings into atlas textures and into Sprite assets that point at places in them.
 * BakeSprites gathers the drawings into named sheets, first from inline sprites and then from
 * files, arranges each sheet, draws all atlases in parallel, and at last adds the textures and
 * sprites to the content. The inline originals leave the content while they are gathered, so the
 * drawings carry all that is needed later. During the parallel part each task writes only the
 * texture of its own atlas.
 */
#include "bake/interface/sprites.h"

#include "bake/interface/svg.h"
#include "bake/work.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tg {
namespace {

// An inline sprite that states no size is drawn in a box of 100 by 100 units and becomes 160 by
// 160 pixels, so one unit is 1.6 pixels.
constexpr int kIconPixels = 160;
constexpr int kIconBox = 100;
constexpr int kLargestAtlas = 4096;
constexpr int kUsualAtlasWidth = 1024;
// Margins and places are multiples of this, which keeps sprites apart in the smaller mipmaps.
constexpr int kGutter = 4;

struct Drawing {
  // Gives errors their place, and hands the sprite's other fields on to the finished asset in
  // AddSprites.
  Node source;
  std::string document;
  glm::ivec2 size;
  glm::ivec2 place{0};  // In its atlas, margin included.
};

struct Sheet {
  std::string bundle;
  bool repeats = false;
  // Holds the sprites of a file that some page shows at well over their own size.
  bool enlarged = false;
  std::vector<Drawing> drawings;
};

// The data is either the SVG body itself or a map with the body under "svg". Sprites with neither
// stay in the content as they are.
bool IsInline(const AssetSource& asset) {
  return asset.type == "Sprite" && (asset.data.IsScalar() || asset.data.Find("svg"));
}

const std::string& BodyOf(const Node& sprite) {
  return sprite.IsScalar() ? sprite.text : sprite["svg"].text;
}

// Wraps the bodies of inline sprites into whole documents.
class InlineSprites {
 public:
  // Collects all bodies before any drawing is made, those with a leading underscore too, so that
  // sprites can refer to each other in any order. Without a style file the style is empty.
  explicit InlineSprites(const Content& content)
      : style(ReadFile(content.folder + "/sprites/style.css").value_or("")) {
    for (const AssetSource& asset : content.assets) {
      if (IsInline(asset)) bodies[asset.name] = BodyOf(asset.data);
    }
  }

  Drawing ToDrawing(const Node& sprite) const {
    Vector2 size(kIconPixels);
    Fields fields(sprite["size"]);
    if (!sprite["size"].IsNull()) ReadValue(fields, sprite["size"], size);
    // A size given as a list also sets the view box, so that one unit is one pixel. Any other size
    // only scales the usual box: 50 draws the same 100 units at half a pixel each.
    const Vector2 box = sprite["size"].IsList() ? size : Vector2(kIconBox);
    std::set<std::string> used;
    return {
        sprite,
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)"
                    "<style>{}</style><defs>{}</defs>{}</svg>",
                    box.x, box.y, style, Definitions(sprite, BodyOf(sprite), used), BodyOf(sprite)),
        size};
  }

 private:
  // The other sprites that `body` refers to, directly or not.
  std::string Definitions(const Node& at, const std::string& body,
                          std::set<std::string>& used) const {
    constexpr std::string_view kReference = "href=\"#";
    std::string definitions;
    for (size_t start = 0; (start = body.find(kReference, start)) != body.npos;) {
      start += kReference.size();
      const std::string name = body.substr(start, body.find('"', start) - start);
      // Skips a name that the body defines itself, and one that this drawing already has. As the
      // name is entered before the call below, two sprites that refer to each other don't recurse
      // forever.
      if (body.find("id=\"" + name + '"') != body.npos || !used.insert(name).second) continue;
      if (const auto other = bodies.find(name); other != bodies.end()) {
        // The group carries the id that the reference asks for: href="#star" finds <g id="star">.
        definitions += fmt::format(R"(<g id="{}">{}</g>)", name, other->second);
        definitions += Definitions(at, other->second, used);
      } else {
        Fields::Error(at, "no inline sprite '" + name + "'");
      }
    }
    return definitions;
  }

  std::string style;
  std::map<std::string, std::string> bodies;
};

using Sheets = std::map<std::string, Sheet>;

void TakeInlineSprites(Content& content, Sheets& sheets) {
  const InlineSprites sprites(content);
  for (const AssetSource& asset : content.assets) {
    // A name with a leading underscore is only a shape for others to use.
    if (!IsInline(asset) || asset.name.starts_with('_')) continue;
    const bool repeats = asset.data["repeat"].text == "true";
    const bool enlarged = asset.data["enlarged"].text == "true";
    const std::string file = asset.data.file ? *asset.data.file : asset.name;
    // A repeating sprite needs a texture to itself, since wrapping repeats the whole texture; this
    // goes before "enlarged". Enlarged sprites get a second sheet beside that of their file, so
    // that the others can still do without their full size on small screens.
    Sheet& sheet = sheets[repeats ? asset.name : enlarged ? file + " enlarged" : file];
    sheet.bundle = asset.bundle;
    sheet.repeats = repeats;
    sheet.enlarged = enlarged;
    sheet.drawings.push_back(sprites.ToDrawing(asset.data));
  }
  // Waits until the loop is done with these assets. Shapes with a leading underscore go too, and
  // leave no sprite behind.
  std::erase_if(content.assets, IsInline);
}

void ReadSpriteFiles(const Content& content, Sheets& sheets) {
  for (const std::string& path : content.Files("sprites", ".svg")) {
    const Node source = NodeInFile(path, "");
    std::string document = ReadFile(path).value_or("");
    const std::optional<glm::ivec2> size = MeasureSvg(document);
    if (!size) return Fields::Error(source, "needs to be an SVG with a width and a height");
    Sheet& sheet = sheets[source.file->substr(0, source.file->rfind('/'))];
    sheet.bundle = "common";
    sheet.drawings.push_back({source, std::move(document), *size});
  }
}

// A repeating texture has to end exactly where its drawing does, or a seam would show between the
// copies.
int MarginOf(const Sheet& sheet) { return sheet.repeats ? 0 : kGutter; }

// On shelves, tallest first. Gives the atlas's size.
glm::ivec2 Arrange(Sheet& sheet) {
  // Being stable, the sort keeps drawings of equal height in order, so unchanged content gives the
  // same atlas and the same cache inputs.
  std::ranges::stable_sort(sheet.drawings, std::greater(),
                           [](const Drawing& d) { return d.size.y; });
  glm::ivec2 extent(0);
  glm::ivec2 cursor(0);
  for (Drawing& drawing : sheet.drawings) {
    // Rounds the drawing with its margins up to a multiple of kGutter: 30 pixels become 38 with
    // margins, and then 40.
    const glm::ivec2 cell = (drawing.size + 2 * MarginOf(sheet) + kGutter - 1) / kGutter * kGutter;
    // Starts a new shelf below all earlier ones when the row is full: cells of 600 and 500 would
    // take 1100 of 1024 pixels, so the second moves down. Only a cell that is wider than that by
    // itself widens the atlas, and later shelves may then use the new width.
    if (cursor.x + cell.x > std::max(kUsualAtlasWidth, extent.x)) cursor = {0, extent.y};
    drawing.place = cursor;
    extent = glm::max(extent, cursor + cell);
    cursor.x += cell.x;
  }
  return extent;
}

Node DrawAtlas(const Sheet& sheet, glm::ivec2 size) {
  // The places needn't be among the inputs, because they follow from the sizes, their order and
  // whether the sheet repeats.
  std::string inputs = sheet.repeats ? "repeats" : "";
  for (const Drawing& d : sheet.drawings)
    inputs += fmt::format("{} {} {}", d.size.x, d.size.y, d.document);
  return Cached("tools/bake/interface", inputs, [&] {
    Pixels atlas = Pixels::Blank(size.x, size.y);
    for (const Drawing& drawing : sheet.drawings) {
      std::string error;
      const auto pixels = DrawSvg(drawing.document, drawing.size, MarginOf(sheet), error);
      // A drawing that fails is reported and leaves its cell blank, while the others are still
      // drawn.
      pixels ? atlas.Paste(drawing.place.x, drawing.place.y, *pixels)
             : Fields::Error(drawing.source, error);
    }
    Node texture = atlas.ToNode();
    texture.Set("mipmaps", Node::Scalar("true"));
    if (sheet.repeats) texture.Set("repeat", Node::Scalar("true"));
    return texture;
  });
}

// A sprite shown at its own size or smaller is drawn from the atlas's mipmaps on a screen of half
// the reference size, never from its full size, which such a screen so does without. One that is
// enlarged there would be blurred, as would a pattern that repeats.
bool IsForFullScale(const Sheet& sheet) { return !sheet.repeats && !sheet.enlarged; }

Node Pair(Vector2 value) { return Node::List({Node::Number(value.x), Node::Number(value.y)}); }

void AddSprites(Content& content, const std::string& atlas, const Sheet& sheet, Vector2 atlasSize) {
  for (const Drawing& drawing : sheet.drawings) {
    Node sprite = drawing.source;
    // For a sprite written as plain text this is the SVG body, which the atlas replaces. The
    // fields taken out below only steer the baking.
    sprite.text.clear();
    sprite.Take("svg");
    sprite.Take("repeat");
    sprite.Take("enlarged");
    // Leaves the margin out of the sprite: 160 pixels at place 0 in an atlas 1024 wide run from
    // 4/1024 to 164/1024.
    const Vector2 corner = drawing.place + MarginOf(sheet);
    sprite.Set("texture", Node::Scalar(atlas));
    sprite.Set("uvMin", Pair(corner / atlasSize));
    sprite.Set("uvMax", Pair((corner + Vector2(drawing.size)) / atlasSize));
    sprite.Set("size", Pair(drawing.size));
    content.Add("Sprite", drawing.source.key, std::move(sprite), sheet.bundle);
  }
}

}  // namespace

void BakeSprites(Content& content) {
  Sheets sheets;
  TakeInlineSprites(content, sheets);
  ReadSpriteFiles(content, sheets);

  // The references point into `sheets`, a map whose entries don't move, so it has to outlive the
  // atlases and keep its entries.
  struct Atlas {
    const std::string& name;
    const Sheet& sheet;
    glm::ivec2 size;
    Node texture;
  };
  std::vector<Atlas> atlases;
  for (auto& [name, sheet] : sheets) {
    const glm::ivec2 size = Arrange(sheet);
    // Checked before anything is drawn, so one oversized sheet ends the step with no atlas added.
    if (std::max(size.x, size.y) > kLargestAtlas)
      return LogError("{}: too much for one atlas", name);
    atlases.push_back({name, sheet, size});
  }
  InParallel(atlases.size(),
             [&](size_t i) { atlases[i].texture = DrawAtlas(atlases[i].sheet, atlases[i].size); });
  for (Atlas& atlas : atlases) {
    // Set outside the cached drawing, whose inputs don't tell whether the sheet is enlarged.
    if (IsForFullScale(atlas.sheet)) atlas.texture.Set("forFullScale", Node::Scalar("true"));
    content.Add("Texture", atlas.name, std::move(atlas.texture), atlas.sheet.bundle);
    AddSprites(content, atlas.name, atlas.sheet, atlas.size);
  }
}

}  // namespace tg
