/*
 * Checks the 3D fruit model shown at a spot on a page, and the sharing of a picture of that same
 * spot. The fixture's page joins a camera, which does the capturing, with a canvas whose handler
 * places the model. The first test follows one preview from spawning through taps to hiding; the
 * second swaps in a recording sharing service before it captures, then reads the sizes that
 * arrived.
 */
#include "game/ui/widgets/fruit_preview.h"

#include "engine/effects/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/profile/player_profile_handler.h"
#include "game/ui/effects/camera_capture.h"
#include "platform/platform.h"
#include "platform/system_dialogs.h"
#include "support/engine_test.h"

namespace tg {
namespace {

class FruitPreviewTest : public EngineTest {
 protected:
  // Both components refer to Spot by name: it marks where the model stands and which part of the
  // screen is captured.
  SceneObject* page = Spawn(R"(children: [
    {use: Page Camera, CameraCaptureSharableRect: {targetCaptureRect: Spot}},
    {Canvas: {camera: Page Camera}, UI_3DFruitPreviewHandler: {fruitLocation: Spot},
     children: [{use: Box, name: Spot, size: [400, 200]}]}])");
};

TEST_F(FruitPreviewTest, OnePreviewShowsUnsquishedAnswersNearTapsAndHidesWithItsPage) {
  AddContent("Template: {Sample Preview: {use: Fruit Preview, mesh: apple}}");
  auto* handler = page->GetComponentInChildren<UI_3DFruitPreviewHandler>();
  // A null template must neither crash nor leave a preview behind, as the count of one below
  // shows.
  handler->SpawnCharacterPreview(nullptr);
  handler->SpawnCharacterPreview(Assets::Find<Template>("Sample Preview"));
  RunFrames(1);
  ASSERT_EQ(FindAllInScene<FruitPreviewCharacter>().size(), 1);
  const SceneObject* model = FindInScene<FruitPreviewCharacter>()->Object();
  const auto* renderer = model->GetComponentInChildren<MeshRenderer>();
  EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Custom/Toon Lit Outline No Squish");
  // The mesh keeps its ordinary shader. Only the renderer's material is replaced, so anything else
  // drawn with this mesh looks as before.
  EXPECT_EQ(renderer->GetMesh()->SubMeshes()[0].material->GetShader()->Name(),
            "Custom/Toon Lit Outline");

  const auto* animator = model->GetComponentInChildren<Animator>();
  // Both taps are at the same height, a tenth of the screen apart. Only the second is near enough
  // to start the punch, so the limit lies between them.
  Do("tap 0.7 0.61");
  EXPECT_EQ(animator->CurrentState(2), "");
  Do("tap 0.6 0.61");
  EXPECT_EQ(animator->CurrentState(2), "A_Interact_PunchScale");

  page->Find("Spot")->SetActive(false);
  RunFrames(1);
  EXPECT_FALSE(model->IsActive());
}

struct RecordedSharing : SharingService {
  void SharePicture(const std::vector<uint8_t>& png, const std::string&, const std::string&,
                    const std::string&) override {
    // A PNG header stores width and height as four bytes each, highest first, and these are the
    // lowest bytes. That is enough only for sizes below 256; a width of 256 would read as 0.
    constexpr size_t kWidthByte = 19, kHeightByte = 23;
    sizes.emplace_back(png.at(kWidthByte), png.at(kHeightByte));
  }
  std::vector<glm::ivec2> sizes;
};

TEST_F(FruitPreviewTest, SharingTwiceInAFrameSharesOnePictureOfTheElement) {
  PlayerProfileHandler::InitializePlayerProfile();
  const auto sharing = std::make_shared<RecordedSharing>();
  Platform().sharing = sharing;
  auto* capture = page->GetComponentInChildren<CameraCaptureSharableRect>();
  // Both calls come before any frame runs, so the second finds the first still waiting.
  capture->CaptureAndShare();
  capture->CaptureAndShare();
  RunFrames(2);
  // The spot is 400 x 200 reference pixels, half of that on the screen. A second entry would mean
  // that the picture was shared twice.
  EXPECT_THAT(sharing->sizes, testing::ElementsAre(glm::ivec2(200, 100)));
}

}  // namespace
}  // namespace tg
