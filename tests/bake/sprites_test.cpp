#include "bake/interface/sprites.h"
#include "bake/content.h"
#include "bake/steps.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/fields.h"
#include "engine/base/device.h"
#include "engine/render/renderer.h"
#include "engine/text/sprite.h"
#include "support/engine_test.h"
#include "support/overlay_picture.h"

namespace tg {
namespace {

class SpritesTest : public EngineTest {
 protected:
  // Drawn into atlases, as the bake does.
  static void AddSprites(const std::string& yaml) {
    Content content = ExpandDocuments(Node::List({ParseYaml(yaml, "test.yaml")}));
    Fields::SetBaking(true);
    BakeSprites(content);
    MountAssets(std::move(content));
    AssetBundle::CheckMounted();
    Fields::SetBaking(false);
  }

  SpritesTest() {
    Playtest::EnsureWindow();
    Device().screenSize = {400, 200};  // of half the reference size or less
  }

  // Pixels along a row that are neither the square's white nor the black around it.
  static int Blurred(const Pixels& screen, int y, int fromX, int toX) {
    int count = 0;
    for (int x = fromX; x < toX; ++x) {
      const float light = screen.At(x, y).r;
      count += light > 0.02f && light < 0.98f;
    }
    return count;
  }
};

// On a small screen a sprite is drawn from half of its atlas, which its mipmaps make for all
// that is no larger than about its own size; one that a page enlarges keeps its whole atlas, and
// its edges stay sharp when it is drawn larger than itself.
TEST_F(SpritesTest, OnASmallScreenOnlyAnEnlargedSpriteKeepsItsWholeAtlas) {
  AddSprites(R"(
Sprite:
  Plain: {size: [100, 100], svg: '<rect fill="#fff" x="20" y="20" width="60" height="60"/>'}
  Large: {size: [100, 100], enlarged: true, svg: '<rect fill="#fff" x="20" y="20" width="60" height="60"/>'}
)");
  const Sprite* plain = Assets::Find<Sprite>("Plain");
  const Sprite* large = Assets::Find<Sprite>("Large");
  ASSERT_TRUE(plain && large);
  EXPECT_NE(plain->GetTexture(), large->GetTexture());

  // Each square's left edge is 36 pixels into its sprite, which is 180 pixels on a side.
  const auto shown = [](const Sprite& sprite, Vector2 corner) {
    return std::make_unique<OverlayPicture>(
        sprite.GetTexture(), Rect{corner, corner + sprite.Size() * 1.8f}, sprite.Uv());
  };
  const auto plainShown = shown(*plain, {10, 20});
  const auto largeShown = shown(*large, {210, 20});
  Renderer::DrawFrame();
  const Pixels screen = Renderer::ReadScreen();
  // Magnified, an edge is smoothed over about one texel: 1.8 pixels of the whole, 3.6 of the half.
  EXPECT_LE(Blurred(screen, 100, 230, 270), 2);
  EXPECT_GE(Blurred(screen, 100, 30, 70), 3);
  EXPECT_THAT(screen.At(100, 100).r, testing::Gt(0.9f));
  EXPECT_THAT(screen.At(300, 100).r, testing::Gt(0.9f));
}

}  // namespace
}  // namespace tg
