// The settings card of the main menu, with every button that a player inside the EEA sees, fits
// between the top bar and the bottom of the screen at each shape of screen that the game supports.
#include "engine/base/device.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace tg {
namespace {

Rect ScreenRectOf(const SceneObject* object) {
  return object->GetComponent<RectTransform>()->ScreenRect();
}

class SettingsCardTest : public GameTest, public testing::WithParamInterface<Vector2> {};

TEST_P(SettingsCardTest, FitsBetweenTheTopBarAndTheBottomWithThePrivacyButton) {
  Device().screenSize = GetParam();
  Do("service region eea");
  Playtest::Execute("boot");  // Stops at the consent dialogue, since none is recorded.
  Play({"press ACCEPT_BUTTON", "boot", "skip-tutorials", "wait 1"});
  Play({"press Settings", "wait 1.5"});
  ASSERT_TRUE(CanPress("Privacy"));

  const SceneObject& topBar = *Scenes::Root()->Find("Canvas - Main Menu")->Find("Top Bar");
  float topBarBottom = Screen::Height();
  for (const SceneObject* counter : topBar.Children()) {
    if (counter->IsActive()) {
      topBarBottom = std::min(topBarBottom, ScreenRectOf(counter).min.y);
    }
  }
  const SceneObject& card = *Scenes::Root()->Find("Canvas - Settings Menu")->Find("Options/Card");
  EXPECT_LE(ScreenRectOf(card.Find("Ribbon")).max.y, topBarBottom)
      << "the ribbon hides the counters";
  EXPECT_GE(ScreenRectOf(&card).min.y, 0);
}

INSTANTIATE_TEST_SUITE_P(, SettingsCardTest,
                         testing::Values(Vector2(540, 960), Vector2(540, 1170), Vector2(540, 1260),
                                         Vector2(1536, 2048), Vector2(1080, 1920)),
                         [](const auto& size) {
                           return fmt::format("{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
}  // namespace tg
