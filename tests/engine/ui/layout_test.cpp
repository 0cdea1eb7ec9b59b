/*
 * Lays out rectangles described in YAML and compares their edges in whole screen pixels, with y
 * counted from the bottom. A test shows a canvas, runs a frame so that layout happens, and reads
 * the edges by name. Later changes need another frame before they are read.
 */
#include "engine/ui/layout.h"

#include "engine/base/device.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace tg {
namespace {

// Left, bottom, right and top, in whole screen pixels.
using Edges = std::array<long, 4>;

class LayoutTest : public EngineTest {
 protected:
  // At this size one layout unit is one pixel, so the sizes in the YAML can be compared directly.
  LayoutTest() { Device().screenSize = {1080, 1920}; }

  void Show(const std::string& child) {
    // The pointer moves to the newest canvas, so names are looked up there and not in those of
    // earlier cases.
    canvas = Spawn("{Canvas: {}, children: [" + child + "]}");
    RunFrames(1);
  }
  RectTransform& RectOf(const char* name) { return *RectTransform::Of(canvas->Find(name)); }
  Edges EdgesOf(const char* name) {
    const Rect r = RectOf(name).ScreenRect();
    return {std::lround(r.min.x), std::lround(r.min.y), std::lround(r.max.x), std::lround(r.max.y)};
  }

  SceneObject* canvas = nullptr;
};

TEST_F(LayoutTest, AnchorsPlaceARectangleInItsParent) {
  // Margins go left, top, right, bottom: [1, 2, 3, 4] gives a right edge of 1080 - 3 and a top of
  // 1920 - 2.
  const std::pair<std::string, Edges> cases[] = {
      {"{}", {0, 0, 1080, 1920}},
      {"{size: [200, 100]}", {440, 910, 640, 1010}},
      {"{anchor: top-right, at: [-10, -20], size: 100}", {970, 1800, 1070, 1900}},
      {"{margin: [1, 2, 3, 4]}", {1, 4, 1077, 1918}},
      {"{anchor: fill-bottom, size: [0, 300], margin: 40}", {40, 40, 1040, 340}},
      {"{anchor: [0.5, 0, 1, 0.25]}", {540, 0, 1080, 480}},
  };
  for (const auto& [authored, edges] : cases) {
    Show("{name: A, RectTransform: " + authored + "}");
    EXPECT_EQ(EdgesOf("A"), edges) << authored;
  }
}

TEST_F(LayoutTest, TheReferenceAreaFitsEveryScreenAndAMovedElementKeepsToItsEdge) {
  Show("{name: A, RectTransform: {anchor: top, size: [1080, 100]}}");
  canvas->Find("A")->SetPosition({540, 1900, 0});
  EXPECT_EQ(RectOf("A").AnchoredPosition(), Vector2(0, -20));

  Device().screenSize = {540, 1260};
  RunFrames(1);
  // The scale is the smaller of 540 / 1080 and 1260 / 1920, so 0.5: the gap of 20 becomes 10 and
  // the top 1250.
  EXPECT_EQ(EdgesOf("A"), (Edges{0, 1200, 540, 1250}));
  Device().screenSize = {720, 960};
  RunFrames(1);
  // Here the height decides, again 0.5. The 540 wide element is centred in 720, leaving 90 on each
  // side.
  EXPECT_EQ(EdgesOf("A"), (Edges{90, 900, 630, 950}));
}

TEST_F(LayoutTest, NestedGroupsFitTheirContentAndRestUntilItChanges) {
  Show(R"({name: Card, RectTransform: {anchor: bottom-left, size: [400, 0]},
    Column: {padding: 10, spacing: 20}, SizeFitter: {vertical: true}, children: [
      {name: Head, RectTransform: {size: [100, 50]}},
      {name: Line, Row: {spacing: 10}, children: [
        {name: Icon, RectTransform: {size: 80}}, {name: Rest, LayoutElement: {grow: 1}}]},
      {name: Cells, Grid: {cellSize: 150, spacing: 10},
       children: [{for: i, in: 1..3, name: "Cell${i}", RectTransform: {}}]}]})");
  // Two cells fit across 380, so three take two rows, 310 high. 50 + 80 + 310, two gaps of 20 and
  // padding of 20 make 500.
  EXPECT_EQ(EdgesOf("Card"), (Edges{0, 0, 400, 500}));
  EXPECT_EQ(EdgesOf("Head"), (Edges{150, 440, 250, 490}));
  EXPECT_EQ(EdgesOf("Rest"), (Edges{100, 340, 390, 420}));
  EXPECT_EQ(EdgesOf("Cell3"), (Edges{45, 10, 195, 160}));

  const int rebuilds = Layout::RebuildCount();
  RunFrames(5);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);

  canvas->Find("Cell1")->SetActive(false);
  RectOf("Icon").SetSize({80, 40});
  RunFrames(1);
  // One row of cells and the lower icon: 50 + 40 + 150 + 40 + 20 = 300.
  EXPECT_EQ(EdgesOf("Card"), (Edges{0, 0, 400, 300}));
  // Both changes are settled by a single rebuild.
  EXPECT_EQ(Layout::RebuildCount(), rebuilds + 1);
}

}  // namespace
}  // namespace tg
