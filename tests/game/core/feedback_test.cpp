/*
 * Checks the click and the vibration that answer a button, the vibration setting, and the step
 * from world to canvas positions. The fixture listens to Haptics::OnPlayed and gathers the kinds
 * in felt in the order they come, so comparing the whole list also catches a vibration that should
 * not have happened.
 */
#include "engine/audio/audio.h"
#include "engine/audio/haptics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "game/core/canvas_extensions.h"
#include "game/core/game_settings.h"
#include "game/core/haptics_handler.h"
#include "support/engine_test.h"

namespace tg {
namespace {

using testing::ElementsAre;

class FeedbackTest : public EngineTest, public Tracked {
 protected:
  FeedbackTest() {
    Haptics::OnPlayed.Add(this, [this](Haptics::Kind kind) { felt.push_back(kind); });
  }

  std::vector<Haptics::Kind> felt;
};

TEST_F(FeedbackTest, AButtonClicksAndBuzzesOnlyWhileInteractableEvenIfItHidesItself) {
  SceneObject* page = Spawn(R"yaml(
    Canvas: {}
    children:
      - Image: {}
        Button: {interactable: false, onClick: ".:SetActive(false)"}
        SoundEffectsUI: {submitSound: SFX_ButtonClick})yaml");
  RunFrames(1);
  // The button is not interactable yet, so this tap must leave no trace; the counts of one below
  // belong to the second tap, whose onClick hides the button.
  Do("tap 0.5 0.5");
  page->GetComponentInChildren<Button>()->SetInteractable(true);
  Wait(0.1);
  Do("tap 0.5 0.5");
  EXPECT_EQ(Audio::StartCount("event:/Effects/SFX_ButtonClick"), 1);
  EXPECT_THAT(felt, ElementsAre(Haptics::Kind::Selection));
}

TEST_F(FeedbackTest, AnUnknownVibrationFallsBackAndTheSettingStopsThemAll) {
  const auto unknown = static_cast<HapticsHandler::VibrateType>(9);
  for (const bool isOn : {true, false}) {
    GameSettings::SetVibrateStatus(isOn);
    HapticsHandler::Vibrate(HapticsHandler::VibrateType::HeavyImpact);
    // With the setting on, the unknown value logs an error and plays Plain; with it off it does
    // neither, hence one error after two rounds.
    HapticsHandler::Vibrate(unknown);
  }
  EXPECT_THAT(felt, ElementsAre(Haptics::Kind::HeavyImpact, Haptics::Kind::Plain));
  EXPECT_THAT(TakeErrors(), ElementsAre("Vibrate Type 9 Not Supported"));
}

TEST_F(FeedbackTest, TheViewsCornerIsTheCanvasCorner) {
  const Camera* camera = Spawn("Camera: {}")->GetComponent<Camera>();
  const Canvas* canvas = Spawn("Canvas: {}")->GetComponent<Canvas>();
  // The viewport's (1, 1) is its top right corner. Canvas positions count from the centre, so a
  // canvas of 1080 by 1920 has that corner at (540, 960).
  const Vector2 corner =
      CanvasExtensions::WorldToCanvas(canvas, camera->ViewportToWorldPoint({1, 1, 10}));
  EXPECT_NEAR(corner.x, 540, 0.1f);
  EXPECT_NEAR(corner.y, 960, 0.1f);
}

}  // namespace
}  // namespace tg
