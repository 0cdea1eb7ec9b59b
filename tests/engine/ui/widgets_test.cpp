/*
 * Plays touches on canvases and checks which widget answers. Show spawns a scene, makes its
 * buttons write their names into a list when clicked, and runs a frame so that there is a layout
 * to touch. The tests then send commands with positions as fractions of the screen, from the
 * bottom left, and compare the list, the widgets' values or single pixels.
 */
#include "engine/ui/widgets.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WidgetsTest : public EngineTest {
 protected:
  SceneObject* Show(const std::string& yaml) {
    SceneObject* root = Spawn(yaml);
    for (Button* button : root->GetComponentsInChildren<Button>()) {
      button->OnClick.Add(button, [this, button] { clicks.push_back(button->Name()); });
    }
    RunFrames(1);
    return root;
  }
  std::vector<std::string> TakeClicks() { return std::exchange(clicks, {}); }
  // Returns whether the press worked, for buttons that are expected to be out of reach.
  static bool TryPress(const std::string& name) { return Playtest::Execute("press " + name)["ok"]; }
  // Takes a new screenshot on each call. Fractions must stay below 1, which would be one past the
  // last pixel.
  static Color PixelAt(Vector2 fraction) {
    const Pixels screen = Playtest::Screenshot();
    return screen.At(fraction.x * screen.width, fraction.y * screen.height);
  }

  std::vector<std::string> clicks;
};

TEST_F(WidgetsTest, AButtonTakesTheTouchFromWhatLiesUnderIt) {
  SceneObject* top = Show(R"({Canvas: {sortingOrder: 1}, children: [
    {name: Top, RectTransform: {size: 400}, Button: {}, children: [{Image: {color: "#00FF00"}}]}]})");
  Show(R"({Canvas: {}, children: [{name: Back, Button: {}, Image: {color: "#FF0000"}},
    {name: Hidden, RectTransform: {size: 200}, Button: {}}]})");
  EXPECT_EQ(PixelAt({0.5, 0.5}), Color(0, 1, 0, 1));
  Do("tap 0.5 0.5");
  Do("tap 0.1 0.1");
  Do("drag 0.5 0.5 0.1 0.1");
  // The drag began on Top and ended on Back, so it clicks neither.
  EXPECT_THAT(TakeClicks(), ElementsAre("Top", "Back"));

  top->GetComponentInChildren<Button>()->SetInteractable(false);
  Do("tap 0.5 0.5");
  // A button that is switched off still takes the touch, so Back does not get it.
  EXPECT_THAT(TakeClicks(), IsEmpty());
  EXPECT_FALSE(TryPress("Top"));
  EXPECT_FALSE(TryPress("Hidden"));

  // Now touches pass through the upper canvas to what lies under it.
  top->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  Do("press Hidden");
  Do("press Back");
  EXPECT_THAT(TakeClicks(), ElementsAre("Hidden", "Back"));
}

TEST_F(WidgetsTest, AScrollViewClipsAndTakesDragsFromItsButtons) {
  SceneObject* root = Show(R"({Canvas: {}, Image: {color: "#0000FF"}, children: [
    {RectTransform: {size: [1080, 960]}, ScrollView: {content: List}, children: [
      {name: List, RectTransform: {anchor: fill-top}, Column: {}, SizeFitter: {vertical: true},
       children: [{for: i, in: 1..4, name: "Item${i}", RectTransform: {size: [0, 480]}, Button: {},
                   Image: {color: "#FF0000"}}]}]}]})");
  // The view covers the middle half of the height, so its lower edge is at 0.25, between these two
  // pixels.
  EXPECT_EQ(PixelAt({0.5, 0.26}), Color(1, 0, 0, 1));
  EXPECT_EQ(PixelAt({0.5, 0.24}), Color(0, 0, 1, 1));
  EXPECT_FALSE(TryPress("Item4"));
  // Item3 lies here but is clipped away, so it must not be clicked.
  Do("tap 0.5 0.2");
  // Starts on Item2, which must lose the touch to the scrolling.
  Do("drag 0.5 0.3 0.5 0.7");
  // Gives the list time to come to rest at its end, where the position is 0.
  Wait(2);
  EXPECT_THAT(TakeClicks(), IsEmpty());
  EXPECT_EQ(root->GetComponentInChildren<ScrollView>()->VerticalPosition(), 0);
  EXPECT_TRUE(TryPress("Item4"));
}

TEST_F(WidgetsTest, CanvasesInFrontOfACameraAndInTheWorldAreTouchedWhereTheyShow) {
  SceneObject* root = Show(R"(children: [
    {name: Eye, position: [3, 300, -5], rotation: [20, 40, 0], Camera: {}, children: [
      {position: [0, 0, 10], scale: 0.01, RectTransform: {size: 200}, Canvas: {mode: World},
       children: [{name: Sign, Button: {}}]}]},
    {Canvas: {camera: Eye}, children: [
      {RectTransform: {anchor: fill-bottom, size: [0, 192]}, Slider: {maxValue: 8}},
      {RectTransform: {size: 1000}, Toggle: {}}]}])");
  Do("tap 0.5 0.5");
  EXPECT_THAT(TakeClicks(), ElementsAre("Sign"));
  // The sign covers the toggle in the middle of the screen and keeps the tap from it.
  EXPECT_FALSE(root->GetComponentInChildren<Toggle>()->IsOn());
  Do("tap 0.1 0.5");
  EXPECT_TRUE(root->GetComponentInChildren<Toggle>()->IsOn());
  Do("drag 0.1 0.09 0.75 0.3");
  // The drag starts inside the slider's strip and leaves it upwards, but still counts across: 0.75
  // of 8 is 6.
  EXPECT_NEAR(root->GetComponentInChildren<Slider>()->Value(), 6, 0.01);
}

TEST_F(WidgetsTest, LeavingTheAppLetsGoOfAButtonWithoutClickingIt) {
  SceneObject* root = Show("{Canvas: {}, Button: {}}");
  Do("down 0.5 0.5");
  EXPECT_TRUE(root->GetComponent<Button>()->IsPressed());
  Do("away 5");
  // The finger lifts after the return, when the press has already been dropped.
  Do("up");
  EXPECT_FALSE(root->GetComponent<Button>()->IsPressed());
  EXPECT_THAT(TakeClicks(), IsEmpty());
}

}  // namespace
}  // namespace tg
