// Draws models, templates or skies on to a labelled contact sheet. See docs/models.md.
#include <fnmatch.h>
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_easy_font.h>

#include <CLI/CLI.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/spline_users.h"

namespace tg {
namespace {

// Mounts the assets, opens an offscreen window and turns each pattern into tiles, one for each yaw
// of each match. AddMatches sends meshes and templates to AddViews and sky materials to
// AddSkyViews. All drawing is done before the window closes; Sheet then works only on pixels in
// memory, giving each tile a label strip and pasting it into a grid for the PNG. The program fails
// if there are no tiles or the file can't be written.
constexpr int kLabelHeight = 26;
constexpr Color kPaper{1, 0.95f, 0.85f, 1};
constexpr Color kInk{0.2f, 0.1f, 0.08f, 1};

struct Options {
  std::vector<std::string> patterns;
  std::string output = "preview.png";
  std::vector<float> yaws{-25};
  // The yaw in here is overwritten for each view; pitch, size and shadows hold for the whole
  // sheet.
  PictureFraming framing{.pitch = 18, .shadows = true};
  // Zero lets Sheet choose the number.
  int columns = 0;
};

struct Tile {
  Pixels picture;
  std::string label;
};

template <class T>
std::vector<const T*> Matching(const std::string& pattern) {
  std::vector<const T*> found;
  for (const std::string& name : Assets::Names(AssetFilter::Of<T>())) {
    // fnmatch returns 0 for a match, so any other result skips the name. Without a path flag, *
    // also runs across slashes.
    if (name.starts_with('#') || fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD)) continue;
    found.push_back(Assets::Find<T>(name));
  }
  return found;
}

void AddViews(std::vector<Tile>& tiles, const std::string& name, const std::vector<MeshDraw>& draws,
              const Options& options) {
  // Adding no tile here lets AddMatches see that nothing was drawn, and go on to templates or
  // warn.
  if (draws.empty()) return;
  Bounds box;
  size_t triangles = 0;
  for (const MeshDraw& draw : draws) {
    const Bounds own = draw.mesh->GetBounds().Transformed(draw.transform);
    // The box grows over every draw as placed, so the label gives the size of the whole model.
    box.Include(own.min);
    box.Include(own.max);
    // Three indices make a triangle. A mesh drawn twice counts twice.
    triangles += draw.subMesh->indexCount / 3;
  }
  const std::string label = fmt::format("{}\n{} triangles, {:.1f} x {:.1f} x {:.1f} m", name,
                                        triangles, box.Size().x, box.Size().y, box.Size().z);
  PictureFraming framing = options.framing;
  for (float yaw : options.yaws) {
    framing.yaw = yaw;
    tiles.push_back({PaintPicture(draws, framing), label});
  }
}

void AddSkyViews(std::vector<Tile>& tiles, const Material& sky, const Options& options) {
  // Created at the first sky and kept, so later skies turn the same camera.
  static Camera* const camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  RenderSettings::Current().skybox = &sky;
  // A single number fills both sides, which gives the square picture that Cell expects.
  Device().screenSize = glm::ivec2(options.framing.size);
  for (float yaw : options.yaws) {
    camera->Object()->SetRotation(Euler(0, yaw, 0));
    Renderer::DrawFrame();
    tiles.push_back({Renderer::ReadScreen(), sky.Name()});
  }
}

void AddMatches(std::vector<Tile>& tiles, const std::string& pattern, const Options& options) {
  const size_t before = tiles.size();
  const bool onlyTemplates = pattern.starts_with("t:");
  // "t:crate*" becomes the glob "crate*"; other patterns pass through whole.
  const std::string glob = pattern.substr(onlyTemplates ? 2 : 0);
  if (!onlyTemplates) {
    for (const Mesh* mesh : Matching<Mesh>(glob))
      AddViews(tiles, mesh->Name(), DrawsOf(*mesh), options);
    for (const Material* material : Matching<Material>(glob)) {
      if (material->HasProperty("_FrontTex")) AddSkyViews(tiles, *material, options);
    }
  }
  // Templates are a fallback: they are searched only if no mesh or sky added a tile. With "t:"
  // nothing has been added yet, so the search always goes on.
  if (tiles.size() > before) return;
  for (const Template* source : Matching<Template>(glob)) {
    // Must come before DrawsOf, so that the draws are gathered after the rebuild.
    for (auto* user : source->Prototype()->GetComponentsInChildren<SplineUser>()) user->Rebuild();
    AddViews(tiles, source->Name(), DrawsOf(*source), options);
  }
  if (tiles.size() == before) LogWarning("Nothing to draw matches '{}'", pattern);
}

// The font's letters are rectangles, counted down from the top left.
void Write(Pixels& cell, std::string text) {
  struct FontVertex {
    // The library writes 16 bytes per vertex, the last four being a colour. The float only holds
    // their place.
    float x, y, z, color;
  };
  // Room for 20 quads per character, so ten characters reserve 200. The call returns how many it
  // wrote, and the resize drops the rest.
  std::vector<std::array<FontVertex, 4>> quads(text.size() * 20);
  quads.resize(stb_easy_font_print(4, 2, text.data(), nullptr, quads.data(),
                                   quads.size() * sizeof quads[0]));
  for (const auto& quad : quads) {
    // Corners 0 and 2 are the top left and bottom right. Clipping to the strip and the cell cuts
    // off a long label instead of writing outside.
    for (int y = quad[0].y; y < std::min<int>(quad[2].y, kLabelHeight); ++y) {
      for (int x = quad[0].x; x < std::min<int>(quad[2].x, cell.width); ++x) {
        // Pixel rows count up from the bottom, so font row 0 lands on row 25, the top of the
        // strip.
        cell.Set(x, kLabelHeight - 1 - y, kInk);
      }
    }
  }
}

Pixels Cell(const Tile& tile) {
  const int size = tile.picture.width;
  // The strip lies below the picture: a 256 pixel tile gives a cell 256 wide and 282 high.
  Pixels cell = Pixels::Blank(size, size + kLabelHeight, 3);
  for (int y = 0; y < cell.height; ++y) {
    const Color back =
        Lerp(Color(0.72f, 0.86f, 0.66f, 1), Color(0.7f, 0.86f, 0.97f, 1), 1.f * y / size);
    // Starting at 1 leaves the first column blank, as a thin line between neighbouring cells.
    for (int x = 1; x < size; ++x) {
      const Color front = y < kLabelHeight ? kPaper : tile.picture.At(x, y - kLabelHeight);
      // The backdrop shows wherever the picture is not opaque.
      cell.Set(x, y, Lerp(back, front, front.a));
    }
  }
  Write(cell, tile.label);
  return cell;
}

Pixels Sheet(const std::vector<Tile>& tiles, const Options& options) {
  const int count = static_cast<int>(tiles.size());
  const int views = static_cast<int>(options.yaws.size());
  // Rounded up to a multiple of the views, so that all yaws of one model share a row. Ten tiles
  // with two views: sqrt(13) / 2 is 1.8, rounded up to 2, which gives 4 columns.
  const int square = static_cast<int>(std::ceil(std::sqrt(count * 1.3f) / views)) * views;
  const int columns = std::min(options.columns > 0 ? options.columns : square, count);
  // Rounds up, so ten tiles in 4 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;
  const glm::ivec2 step(options.framing.size, options.framing.size + kLabelHeight);
  Pixels sheet = Pixels::Blank(columns * step.x, rows * step.y, 3);
  for (int i = 0; i < count; ++i) {
    // Rows count from the bottom, so the first tiles go to the highest row to read from the top.
    sheet.Paste(i % columns * step.x, (rows - 1 - i / columns) * step.y, Cell(tiles[i]));
  }
  return sheet;
}

bool Run(const Options& options) {
  if (!AssetBundle::Mount(ProgramFolder() + "/streaming-assets")) return false;
  if (!Window::Open("", Device().screenSize, Window::Kind::Offscreen)) return false;
  std::vector<Tile> tiles;
  for (const std::string& pattern : options.patterns) AddMatches(tiles, pattern, options);
  Window::Close();
  // The empty check must come first, as Sheet would divide by zero columns.
  return !tiles.empty() &&
         WriteFileAtomically(options.output, Sheet(tiles, options).ToPng(), Flush::No);
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) {
  tg::Options options;
  CLI::App commandLine("Draws models, templates or skies on to a contact sheet.");
  commandLine.add_option("names", options.patterns, "With * and ?; 't:' first for templates only")
      ->required();
  commandLine.add_option("-o,--output", options.output, "The PNG file to write");
  // Values are joined by commas and extra arguments refused, so a name after "--yaw 0,90" is not
  // taken for another angle.
  commandLine.add_option("--yaw", options.yaws, "A view for each, as 0,90,180")
      ->delimiter(',')
      ->allow_extra_args(false);
  commandLine.add_option("--pitch", options.framing.pitch, "Degrees from above");
  commandLine.add_option("--size", options.framing.size, "Pixels for each")
      ->check(CLI::Range(32, 2048));
  commandLine.add_option("--columns", options.columns, "Pictures in a row");
  // Returns from main on --help or a bad argument, before anything is mounted or opened.
  CLI11_PARSE(commandLine, argc, argv);
  return tg::Run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
}
