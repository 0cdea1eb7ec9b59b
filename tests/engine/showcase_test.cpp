// Leaves the pictures that it checks beside the test program, as showcase-<height>.png.
#include "support/showcase.h"

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/hex_color.h"
#include "engine/render/texture.h"
#include "engine/text/text.h"
#include "support/engine_test.h"

namespace tg {
namespace {

// The share of the area's pixels that are close to a colour, from 0 to 1. The hex text must parse
// and the area must not be empty, since its size divides the count.
float ShareOf(const Pixels& screen, const Rect& area, const char* hex) {
  const Color wanted = *ParseHexColor(hex);
  float matches = 0;
  for (int y = area.min.y; y < area.max.y; ++y) {
    for (int x = area.min.x; x < area.max.x; ++x)
      matches += glm::distance(screen.At(x, y), wanted) < 0.15f;
  }
  return matches / (area.Width() * area.Height());
}

// The parameter is the screen's width and height.
class Showcase : public EngineTest, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Showcase, EveryScriptAndStyleReachesTheScreen) {
  // Set before the showcase opens, so that it is laid out for this size.
  Device().screenSize = {GetParam().first, GetParam().second};
  OpenShowcase();
  const Pixels screen = Playtest::Screenshot();
  // Written before the checks, so a failing run leaves its picture too. Names differ by height
  // alone, so two sizes of one height would share a file.
  WriteFileAtomically(fmt::format("{}/showcase-{}.png", ProgramFolder(), screen.height),
                      screen.ToPng());
  Do("state");

  const SceneObject& scene = *Scenes::Root()->Find("Showcase");
  const auto areaOf = [](const SceneObject* object) {
    return object->GetComponent<RectTransform>()->ScreenRect();
  };
  for (int row = 0; row < 3; ++row) {
    // Too little ink means that letters are missing, too much that something covers the row.
    const float ink = ShareOf(screen, areaOf(scene.Find("Items")->Child(row)), "#592A1D");
    EXPECT_GT(ink, 0.03f) << "row " << row;
    EXPECT_LT(ink, 0.35f) << "row " << row;
  }
  const Rect title = areaOf(scene.Find("Ribbon/Title"));
  EXPECT_GT(ShareOf(screen, title, "#FFFFFF"), 0.1f);
  EXPECT_GT(ShareOf(screen, title, "#9E2430"), 0.1f) << "outline and underlay";
  EXPECT_GT(ShareOf(screen, areaOf(scene.Find("Items")->Child(0)), "#D4EF62"), 0.01f)
      << "colour tag";
}

INSTANTIATE_TEST_SUITE_P(Sizes, Showcase,
                         testing::Values(std::pair(540, 960), std::pair(1080, 2340)));

}  // namespace
}  // namespace tg
