#include <GLES3/gl3.h>

#include <set>

#include "engine/assets/fields.h"
#include "engine/base/compression.h"
#include "engine/base/device.h"
#include "engine/host/window.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"
#include "support/overlay_picture.h"

namespace tg {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(Shows, color, "") {
  *result_listener << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", arg.r, arg.g, arg.b, arg.a);
  return glm::distance(arg, Color(color)) < 0.03f;
}

// A screen of 200 x 200 on which a metre is 20 pixels, with the origin in the middle.
class DrawingTest : public EngineTest {
 protected:
  DrawingTest() {
    Playtest::EnsureWindow();
    Device().screenSize = {200, 200};
    camera = Spawn("{position: [0, 0, -10], Camera: {orthographic: true, clear: Color}}")
                 ->GetComponent<Camera>();
  }

  static MeshRenderer* Box(const std::string& color, const std::string& more = "scale: 1") {
    const std::string mesh = "{box: 2, material: Unlit, color: '" + color + "'}";
    return Spawn("{MeshRenderer: {mesh: " + mesh + "}, " + more + "}")
        ->GetComponent<MeshRenderer>();
  }

  // Of enough triangles to be kept from frame to frame while it stands still: 60 pixels across.
  static MeshRenderer* Ball(const std::string& color) {
    const std::string mesh = "{sphere: 1.5, sides: 40, material: Unlit, color: '" + color + "'}";
    return Spawn("{MeshRenderer: {mesh: " + mesh + "}}")->GetComponent<MeshRenderer>();
  }

  static Color At(int x, int y) {
    Renderer::DrawFrame();
    return Renderer::ReadPixels(x, y, 1, 1).At(0, 0);
  }

  // The box round the pixels that pass the test.
  static Bounds Extent(const std::function<bool(Color)>& counts) {
    Renderer::DrawFrame();
    const Pixels screen = Renderer::ReadScreen();
    Bounds extent;
    for (int i = 0; i < screen.width * screen.height; ++i) {
      const glm::ivec2 at(i % screen.width, i / screen.width);
      if (counts(screen.At(at.x, at.y))) extent.Include({at, 0});
    }
    return extent;
  }

  Camera* camera;
};

class Quad : public DrawSource {
 public:
  Quad(const Camera* camera, Color color, Batch batch) : camera(camera), batch(batch) {
    for (Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
      corners.push_back({Vector3(corner * 500.0f, batch.sortPoint.z), {}, color});
    }
    this->batch.vertices = corners;
    SetDrawing(true);
  }
  void Draw(DrawList& list) override {
    if (list.GetCamera() == camera) list.Add(batch);
  }

 private:
  const Camera* camera;
  Batch batch;
  std::vector<BatchVertex> corners;
};

TEST_F(DrawingTest, EveryShaderCompilesAndAFaultyOneIsNamed) {
  Renderer::CompileShaders();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  AddContent("Shader: {Faulty: {passes: [{source: nonsense}]}}");
  Renderer::CompileShaders();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Faulty")));
}

TEST_F(DrawingTest, AThingIsDrawnWhereTheCameraSaysItIs) {
  camera->orthographic = false;
  camera->Object()->SetRotation(Euler(10, -8, 20));
  const Vector3 place(1.5f, 1, 3);
  Box("#FF0000", "scale: 0.3")->Object()->SetPosition(place);
  const Vector3 point = camera->WorldToScreenPoint(place);

  EXPECT_LT(
      glm::distance(Vector2(Extent([](Color c) { return c.r > 0.5f; }).Center()), Vector2(point)),
      1.5f);
  const Ray ray = camera->ScreenPointToRay(point);
  EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 0.01f);
}

TEST_F(DrawingTest, ARectangleIsReadBackBeforeTheOverlayCoversIt) {
  Box("#FF0000", "position: [3, 3, 0]");
  const Quad overlay(nullptr, kBlue, {});
  Pixels captured;
  camera->OnRendered.Add(camera, [&] { captured = Renderer::ReadPixels(130, 150, 21, 40); });

  EXPECT_THAT(At(160, 160), Shows(kBlue));
  ASSERT_EQ(captured.bytes.size(), 21u * 40 * 3);
  EXPECT_THAT(captured.At(20, 0), Shows(kRed));
  EXPECT_THAT(captured.At(0, 0), Shows(kBlack));
  EXPECT_THAT(captured.At(20, 39), Shows(kBlack));
}

TEST_F(DrawingTest, TheSkyBlendsFromItsFirstSetToItsSecondInEveryDirection) {
  AddContent("Texture: {Red: {color: '#FF0000'}, Blue: {color: '#0000FF'}}");
  camera->orthographic = false;
  camera->clear = Camera::Clear::Sky;
  const std::map<std::string, Vector3> turns{{"Front", {0, 0, 0}},  {"Back", {0, 180, 0}},
                                             {"Left", {0, -90, 0}}, {"Right", {0, 90, 0}},
                                             {"Up", {-90, 0, 0}},   {"Down", {90, 0, 0}}};
  for (const auto& [face, turn] : turns) {
    const auto sky = std::make_shared<Material>(Assets::Find<Shader>("Custom/Skybox Blend"));
    sky->SetTexture("_" + face + "Tex", Assets::Find<Texture>("Red"));
    sky->SetTexture("_" + face + "Tex2", Assets::Find<Texture>("Blue"));
    RenderSettings::Current().skybox = sky;
    camera->Object()->SetRotation(Euler(turn));
    for (float blend : {0.0f, 0.25f, 1.0f, 1.2f}) {
      sky->SetFloat("_Blend", blend);
      EXPECT_THAT(At(100, 100), Shows(Lerp(kRed, kBlue, blend))) << face << " at " << blend;
    }
  }
}

TEST_F(DrawingTest, TheSkyDrawsOnlyItsFacesInSightAndTheyCoverTheScreen) {
  AddContent(
      "Texture: {Red: {color: '#FF0000'}, Green: {color: '#00FF00'}, Blue: {color: '#0000FF'}, "
      "Yellow: {color: '#FFFF00'}, Cyan: {color: '#00FFFF'}, Magenta: {color: '#FF00FF'}}");
  camera->orthographic = false;
  camera->clear = Camera::Clear::Sky;
  const auto sky = std::make_shared<Material>(Assets::Find<Shader>("Custom/Skybox Blend"));
  // Each face by the axis that it lies across: +x, -x, +y, -y, +z, -z.
  const std::array<std::pair<std::string, std::string>, 6> faces{{{"Right", "Red"},
                                                                  {"Left", "Green"},
                                                                  {"Up", "Blue"},
                                                                  {"Down", "Yellow"},
                                                                  {"Front", "Cyan"},
                                                                  {"Back", "Magenta"}}};
  for (const auto& [face, texture] : faces) {
    sky->SetTexture("_" + face + "Tex", Assets::Find<Texture>(texture));
  }
  RenderSettings::Current().skybox = sky;
  const std::array colors{Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1),
                          Color(1, 1, 0, 1), Color(0, 1, 1, 1), Color(1, 0, 1, 1)};
  // Straight ahead the front alone is in sight; across edges and corners at least two are not.
  for (const auto& [turn, mostFaces] :
       {std::pair(Vector3(0, 0, 0), 1), std::pair(Vector3(10, 40, 0), 4),
        std::pair(Vector3(-40, 130, 15), 4), std::pair(Vector3(75, -20, 0), 4)}) {
    camera->Object()->SetRotation(Euler(turn));
    const int triangles = Renderer::DrawFrame().triangles;
    EXPECT_LE(triangles, 2 * mostFaces) << turn.x << " " << turn.y;
    const Pixels screen = Renderer::ReadScreen();
    for (int y = 5; y < 200; y += 10) {
      for (int x = 5; x < 200; x += 10) {
        const Vector3 way = camera->ScreenPointToRay(Vector2(x, y)).direction;
        const Vector3 size = glm::abs(way);
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        Vector3 others = size;
        others[axis] = 0;
        if (size[axis] - std::max({others.x, others.y, others.z}) < 0.05f * size[axis]) continue;
        const Color expected = colors[axis * 2 + (way[axis] < 0)];
        EXPECT_THAT(screen.At(x, y), Shows(expected))
            << turn.x << " " << turn.y << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(DrawingTest, AnOpaquePictureIsDitheredToSixteenBitsOnASmallScreenOnly) {
  const Pixels grey{256, 256, 3, std::vector<uint8_t>(256 * 256 * 3, 100)};
  const auto picture = std::make_shared<Texture>(grey);
  camera->orthographic = false;
  camera->clear = Camera::Clear::Sky;
  const auto sky = std::make_shared<Material>(Assets::Find<Shader>("Custom/Skybox Blend"));
  sky->SetTexture("_FrontTex", picture);
  RenderSettings::Current().skybox = sky;
  for (const glm::ivec2& screen : {glm::ivec2(200, 200), glm::ivec2(600, 1100)}) {
    Device().screenSize = screen;
    Renderer::DrawFrame();
    const Pixels block = Renderer::ReadPixels(screen.x / 2, screen.y / 2, 4, 4);
    std::set<uint8_t> reds;
    float sum = 0;
    for (int i = 0; i < 16; ++i) {
      reds.insert(block.bytes[i * block.channels]);
      sum += block.bytes[i * block.channels];
    }
    EXPECT_NEAR(sum / 16, 100, 1.5) << screen.x;
    if (screen.x == 200) {
      EXPECT_GT(reds.size(), 1) << "a mix of the levels either side of 100 in 5 bits";
    } else {
      EXPECT_THAT(reds, testing::ElementsAre(100));
    }
  }
}

TEST_F(DrawingTest, FogCoversByDistanceButNotInTheStudio) {
  Box("#FF0000", "position: [0, 0, 21]");
  Spawn("Lighting: {fogColor: '#0000FF', fogStart: 20, fogEnd: 60}");
  EXPECT_THAT(At(100, 100), Shows(Lerp(kRed, kBlue, 0.25f)));
  camera->studioLight = true;
  EXPECT_THAT(At(100, 100), Shows(kRed));
}

// A thing too small to show is left out, and fog makes it the smaller by as much as it hides its
// nearest point. The camera is 10 m behind the origin.
TEST_F(DrawingTest, AThingSmallForItsDistanceIsLeftOutTheSoonerInFog) {
  camera->orthographic = false;
  camera->farClip = 2000;
  struct Case {
    float at;
    float scale;
    bool isFogged;
    bool isDrawn;
  };
  const std::vector<Case> cases{
      {40, 1, true, true},      // in the fog, which starts at 20 m
      {48, 1, true, false},     // nearly as thick as at its end
      {48, 1, false, true},     // as far in clear air
      {48, 8, true, true},      // as far and as fogged, but large
      {90, 1, true, false},     // all fog
      {1200, 1, false, false},  // too small at any rate
  };
  for (const auto& [at, scale, isFogged, isDrawn] : cases) {
    SceneObject* lighting = Spawn(isFogged ? "Lighting: {fogStart: 20, fogEnd: 60}"
                                           : "Lighting: {fogStart: 5000, fogEnd: 6000}");
    MeshRenderer* box = Box("#FF0000", fmt::format("position: [0, 0, {}], scale: {}", at, scale));
    EXPECT_EQ(Renderer::DrawFrame().draws, isDrawn ? 1 : 0)
        << "at " << at << " scaled by " << scale << (isFogged ? " in fog" : "");
    box->Object()->Destroy();
    lighting->Destroy();
    RunFrames(1);
  }
}

TEST_F(DrawingTest, EqualMeshesShareADrawUntilOneGetsItsOwnMaterial) {
  MeshRenderer* left = Box("#FFFFFF", "position: [-3, 0, 0]");
  Box("#FFFFFF", "position: [3, 0, 0]")->SetMesh(left->GetMesh());
  MeshRenderer* unseen = Box("#FFFFFF", "position: [30, 0, 0]");
  Box("#FFFFFF", "layer: UI");
  EXPECT_EQ(Renderer::DrawFrame().draws, 1);
  EXPECT_EQ(Renderer::DrawFrame().triangles, 24);

  left->GetMaterial()->SetColor("_Color", kGreen);
  unseen->Object()->SetPosition({0, 3, 0});
  EXPECT_THAT(At(40, 100), Shows(kGreen));
  EXPECT_THAT(At(160, 100), Shows(kWhite));
  EXPECT_THAT(At(100, 160), Shows(kWhite));
}

// The driver keeps indices at 16 bits where they fit. Here only the last three vertices make a
// triangle that can be seen, and indices cut to 16 bits would name three that lie on one point.
TEST_F(DrawingTest, AMeshOfMoreVerticesThanSixteenBitsCanNumberDrawsWhole) {
  MeshRenderer* renderer = Box("#FF0000");
  std::vector<MeshVertex> vertices(70000, {.position = {50, 50, 0}, .color = kRed});
  const std::array corners{Vector3(-2, -2, 0), Vector3(0, 2, 0), Vector3(2, -2, 0)};
  std::vector<uint32_t> indices;
  for (size_t i = 0; i < corners.size(); ++i) {
    indices.push_back(static_cast<uint32_t>(vertices.size() - 3 + i));
    vertices[indices.back()].position = corners[i];
  }
  const auto mesh = std::make_shared<Mesh>();
  mesh->SetGeometry(std::move(vertices), std::move(indices),
                    {{0, 3, renderer->GetMesh()->SubMeshes()[0].material}});
  renderer->SetMesh(mesh);
  EXPECT_THAT(At(100, 100), Shows(kRed));
}

// A box in two pieces, one of which is moved out of sight: only the other is drawn, and whole.
TEST_F(DrawingTest, APieceOfAMeshOutOfSightIsLeftOutByItself) {
  MeshRenderer* renderer = Box("#FF0000");
  const Mesh& box = *renderer->GetMesh();
  std::vector<StoredVertex> vertices = box.Vertices();
  std::vector<uint32_t> indices = box.Indices().Widened();
  for (const uint32_t index : box.Indices().Widened()) {
    indices.push_back(static_cast<uint32_t>(vertices.size()));
    vertices.push_back(box.Vertices()[index]);
    vertices.back().position.x += 50;
  }
  const auto count = static_cast<uint32_t>(box.Indices().size());
  const Held<Material> material = box.SubMeshes()[0].material;
  const auto pieces = std::make_shared<Mesh>();
  pieces->SetGeometry(std::move(vertices), std::move(indices),
                      {{0, count, material}, {count, count, material}});
  renderer->SetMesh(pieces);
  EXPECT_EQ(Renderer::DrawFrame().triangles, static_cast<int>(count / 3));
  EXPECT_THAT(At(100, 100), Shows(kRed));
  renderer->Object()->SetPosition({-50, 0, 0});
  EXPECT_EQ(Renderer::DrawFrame().triangles, static_cast<int>(count / 3));
  EXPECT_THAT(At(100, 100), Shows(kRed));
}

// The card's promise is broken on purpose, half see-through, to show what lies under it.
TEST_F(DrawingTest, TheWorldIsNotShadedWhereAnOpaquePartOfTheOverlayWillCoverIt) {
  Box("#FF0000", "scale: 5");
  const Quad card(nullptr, WithAlpha(kBlue, 0.5f),
                  {.isOpaque = true, .opaquePart = Rect{{60, 60}, {140, 140}}});
  const Color unshaded = Lerp(kBlack, kBlue, 0.5f);
  const Color shaded = Lerp(kRed, kBlue, 0.5f);
  EXPECT_THAT(At(100, 100), Shows(unshaded));
  EXPECT_THAT(At(60, 139), Shows(unshaded));
  EXPECT_THAT(At(59, 100), Shows(shaded));
  EXPECT_THAT(At(100, 140), Shows(shaded));

  // Its picture is read before the overlay covers it.
  camera->OnRendered.Add(camera, [] {});
  EXPECT_THAT(At(100, 100), Shows(shaded));
}

// Within the overlay too, what comes before the card is not shaded where the card will cover it;
// the card and what comes after it are. The red lies in a clip of its own, so as to be drawn apart.
TEST_F(DrawingTest, TheOverlayIsNotShadedWhereALaterOpaquePartOfItWillCoverIt) {
  const Quad under(nullptr, kRed, {.clip = Vector4(0, 0, 200, 200)});
  const Quad card(nullptr, WithAlpha(kBlue, 0.5f),
                  {.isOpaque = true, .opaquePart = Rect{{60, 60}, {140, 140}}, .sortingOrder = 1});
  const Quad over(nullptr, WithAlpha(kGreen, 0.5f),
                  {.clip = Vector4(0, 0, 100, 200), .sortingOrder = 2});
  const Color unshaded = Lerp(kBlack, kBlue, 0.5f);
  const Color shaded = Lerp(kRed, kBlue, 0.5f);
  EXPECT_THAT(At(120, 100), Shows(unshaded));
  EXPECT_THAT(At(139, 60), Shows(unshaded));
  EXPECT_THAT(At(140, 100), Shows(shaded));
  EXPECT_THAT(At(120, 59), Shows(shaded));
  EXPECT_THAT(At(80, 100), Shows(Lerp(unshaded, kGreen, 0.5f)));
  EXPECT_THAT(At(59, 100), Shows(Lerp(shaded, kGreen, 0.5f)));
}

// Whatever the projection: a mesh is left out only where all of its picture would be covered.
TEST_F(DrawingTest, AMeshWhollyUnderAnOpaquePartOfTheOverlayIsLeftOut) {
  MeshRenderer* box = Box("#FF0000", "scale: 0.5");
  const Quad card(nullptr, kBlue, {.isOpaque = true, .opaquePart = Rect{{60, 60}, {140, 140}}});
  const auto drawsBox = [] { return Renderer::DrawFrame().triangles > 2; };
  for (const bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    camera->orthographic = orthographic;
    box->Object()->SetPosition({0, 0, 0});
    EXPECT_FALSE(drawsBox());
    box->Object()->SetPosition({0, 2, 0});  // Across the card's top edge.
    EXPECT_TRUE(drawsBox());
    // Round the camera, a perspective puts it everywhere.
    box->Object()->SetPosition({0, 0, -9.5f});
    EXPECT_EQ(drawsBox(), !orthographic);
  }
  // Its picture is read before the overlay covers it.
  box->Object()->SetPosition({0, 0, 0});
  camera->OnRendered.Add(camera, [] {});
  EXPECT_TRUE(drawsBox());
}

// Among a camera's batches as well, what comes before an opaque one is not shaded where it covers
// it, if it is no nearer. The card's promise is broken on purpose, to show what lies under it.
TEST_F(DrawingTest, ACameraDoesNotShadeABatchWhereALaterOpaqueOneNoNearerCoversIt) {
  const Color unshaded = Lerp(kBlack, kBlue, 0.5f);
  const Color shaded = Lerp(kRed, kBlue, 0.5f);
  for (const float under : {0.0f, 1.0f, -1.0f}) {
    SCOPED_TRACE(under);
    const Quad page(camera, kRed, {.sortPoint = {0, 0, under}});
    // The bottom half of the screen, and on. Its opaque part is all of it: a card that promises
    // its whole box is drawn without blending, which would hide what it breaks the promise over.
    const Quad card(camera, WithAlpha(kBlue, 0.5f),
                    {.transform = Compose({0, -5, 0}, {}, Vector3(0.01f)),
                     .isOpaque = true,
                     .opaquePart = Rect{{-500, -500}, {500, 500}},
                     .sortingOrder = 1});
    EXPECT_THAT(At(100, 150), Shows(kRed));
    EXPECT_THAT(At(100, 50), Shows(under >= 0 ? unshaded : shaded));
  }
}

// So is a camera's batch, such as a sign in the world, by the corners of its triangles.
TEST_F(DrawingTest, ABatchOfACameraWhollyUnderAnOpaquePartOfTheOverlayIsLeftOut) {
  const Quad card(nullptr, kBlue, {.isOpaque = true, .opaquePart = Rect{{60, 60}, {140, 140}}});
  const auto drawsSignAt = [&](Vector3 place) {
    // Two metres wide: 40 pixels.
    const Quad sign(camera, kRed, {.transform = Compose(place, {}, Vector3(1 / 500.0f))});
    return Renderer::DrawFrame().triangles > 2;
  };
  EXPECT_FALSE(drawsSignAt({0, 0, 0}));
  EXPECT_TRUE(drawsSignAt({0, 2, 0}));  // Across the card's top edge.
  // Its picture is read before the overlay covers it.
  camera->OnRendered.Add(camera, [] {});
  EXPECT_TRUE(drawsSignAt({0, 0, 0}));
}

// From the third still frame on, the world's solid meshes are copied from the frame before.
TEST_F(DrawingTest, AStillWorldLooksTheSameUnderTheOverlayAndIsRedrawnWhenAnythingInItChanges) {
  MeshRenderer* box = Ball("#FFFFFF");
  const Quad overlay(nullptr, WithAlpha(kBlue, 0.5f), {});
  const auto stillFrames = [](Color expected) {
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(At(100, 100), Shows(expected));
  };
  stillFrames(Lerp(kWhite, kBlue, 0.5f));
  box->GetMaterial()->SetColor("_Color", kGreen);
  stillFrames(Lerp(kGreen, kBlue, 0.5f));
  box->Object()->SetPosition({3, 0, 0});
  stillFrames(Lerp(kBlack, kBlue, 0.5f));
  camera->Object()->SetPosition({3, 0, -10});
  stillFrames(Lerp(kGreen, kBlue, 0.5f));
}

// What moves is drawn over a copy of what stands still: behind it where it is farther, and
// leaving no trail where it has been.
TEST_F(DrawingTest, WhatMovesIsDrawnOverTheStillWorldWithoutATrail) {
  Ball("#FFFFFF");
  MeshRenderer* box = Box("#FF0000");
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    // Ten pixels a frame to the right, a metre behind the ball.
    box->Object()->SetPosition({0.5f * static_cast<float>(frame), 0, 1});
    Renderer::DrawFrame();
    const Pixels screen = Renderer::ReadScreen();
    const auto showsBox = [&](int x) { return x >= 80 + 10 * frame && x < 120 + 10 * frame; };
    EXPECT_THAT(screen.At(110, 100), Shows(kWhite));
    for (const int x : {135, 175}) {
      EXPECT_THAT(screen.At(x, 100), Shows(showsBox(x) ? kRed : kBlack)) << x;
    }
  }
}

TEST_F(DrawingTest, BatchesGoByOrderThenDistanceAndStayBehindModelsAndInsideTheirClip) {
  Box("#FFFFFF");
  const Quad top(camera, kGreen,
                 {.clip = Vector4(0, 0, 50, 200), .sortingOrder = 1, .sortPoint = {0, 0, 9}});
  const Quad near(camera, WithAlpha(kRed, 0.5f), {.sortPoint = {0, 0, 3}});
  const Quad far(camera, kBlue, {.sortPoint = {0, 0, 6}});
  EXPECT_THAT(At(49, 100), Shows(kGreen));
  EXPECT_THAT(At(50, 100), Shows(Lerp(kRed, kBlue, 0.5f)));
  EXPECT_THAT(At(100, 100), Shows(kWhite));
}

TEST_F(DrawingTest, AnOverlayBatchOffTheScreenOrShrunkToNothingIsLeftOutWithItsShaderNamed) {
  const Material text(Assets::Find<Shader>("text"));
  const auto square = [](Vector2 low, Vector2 high) {
    return std::vector<BatchVertex>{
        {{low, 0}}, {{low.x, high.y, 0}}, {{high, 0}}, {{high.x, low.y, 0}}};
  };
  struct Case {
    std::vector<BatchVertex> vertices;
    bool isDrawn;
  };
  const std::vector<Case> cases{
      {square({-10, -10}, {5, 5}), true},       // the corner shows
      {square({20, 201}, {80, 260}), false},    // above, waiting to drop in
      {square({-60, 20}, {-1, 80}), false},     // to the left
      {square({100, 100}, {100, 100}), false},  // shrunk to a point
      {square({20, 50}, {80, 50}), false},      // flattened
  };
  for (const auto& [vertices, isDrawn] : cases) {
    DrawList overlay(nullptr);
    overlay.Add({.vertices = vertices, .material = &text});
    EXPECT_EQ(overlay.Entries().size(), isDrawn ? 1u : 0u) << vertices[0].position.x;
    EXPECT_EQ(overlay.UnseenShaders().size(), isDrawn ? 0u : 1u);
  }
}

TEST_F(DrawingTest, APlainBatchThatIsWhollySeeThroughIsLeftOut) {
  const Material text(Assets::Find<Shader>("text"));
  const auto square = [](float firstAlpha, float restAlpha) {
    std::vector<BatchVertex> vertices;
    for (Vector2 corner : {Vector2(20, 20), Vector2(20, 80), Vector2(80, 80), Vector2(80, 20)}) {
      vertices.push_back(
          {{corner, 0}, {}, WithAlpha(kRed, vertices.empty() ? firstAlpha : restAlpha)});
    }
    return vertices;
  };
  struct Case {
    std::vector<BatchVertex> vertices;
    const Material* material;
    bool isOpaque;
    bool isDrawn;
  };
  const std::vector<Case> cases{
      {square(0, 0), nullptr, false, false},  // a particle fading in
      {square(0.01f, 0), nullptr, false, true},
      {square(0, 0), &text, false, true},   // a material may draw what it likes
      {square(0, 0), nullptr, true, true},  // the promise of covering stands
  };
  for (const auto& [vertices, material, isOpaque, isDrawn] : cases) {
    for (const Camera* seer :
         {static_cast<const Camera*>(nullptr), static_cast<const Camera*>(camera)}) {
      DrawList list(seer);
      list.Add({.vertices = vertices, .material = material, .isOpaque = isOpaque});
      EXPECT_EQ(list.Entries().size(), isDrawn ? 1u : 0u)
          << vertices[0].color.a << (material ? " with a material" : "") << (seer ? " seen" : "");
    }
  }
}

TEST_F(DrawingTest, SideContextsThatCompileAheadLeaveTheFrameAsItIs) {
  MeshRenderer* box = Box("#FF0000");
  const Quad veil(nullptr, WithAlpha(kBlue, 0.5f), {});
  const auto drawAhead = [](std::vector<Renderer::SideContext> sideContexts) {
    int meanwhiles = 0;
    Renderer::SetSideContexts(std::move(sideContexts), [&] {
      ++meanwhiles;
      Renderer::Present(0, 0);
    });
    Renderer::DrawFrame();
    Renderer::SetSideContexts({});
    EXPECT_EQ(meanwhiles, 1);
    return Renderer::ReadScreen();
  };
  std::vector<Renderer::SideContext> shared = Window::OpenSideContexts(2);
  ASSERT_EQ(shared.size(), 2u);
  // First, so that the side contexts compile the programs as well as draw with them.
  ASSERT_FALSE(box->SharedMaterial()->GetShader()->IsCompiled());
  const Pixels ahead = drawAhead(std::move(shared));
  Window::CloseSideContexts();
  Renderer::DrawFrame();
  const Pixels alone = Renderer::ReadScreen();
  EXPECT_EQ(ahead.bytes, alone.bytes);

  // The target holds another picture, lest a frame drawn elsewhere go unnoticed.
  box->Object()->SetPosition({-50, 0, 0});
  Renderer::DrawFrame();
  box->Object()->SetPosition({0, 0, 0});
  EXPECT_EQ(drawAhead({[](bool) { return false; }}).bytes, alone.bytes) << "failing side contexts";
}

// Compiled on a side context while the host goes on, the programs wait for their shader's first
// use, which compiles nothing again; they are not let go of before it, and the shader counts as
// compiled only once drawn.
TEST_F(DrawingTest, ProgramsCompiledAheadAreThoseThatTheirShaderTakes) {
  MeshRenderer* box = Box("#00FF00");
  const Shader* shader = box->SharedMaterial()->GetShader();
  ASSERT_FALSE(shader->IsCompiled());
  std::vector<Renderer::SideContext> sides = Window::OpenSideContexts(1);
  ASSERT_EQ(sides.size(), 1u);
  size_t compiledAhead = 0;
  Shader::CompileAhead({&shader, 1}, [&](std::span<const std::function<void()>> tasks) {
    ASSERT_TRUE(sides[0](true));
    for (const auto& task : tasks) task();
    glFinish();
    sides[0](false);
    compiledAhead = tasks.size();
  });
  const auto compileAgain = [&] {
    size_t tasks = 0;
    Shader::Compile({&shader, 1},
                    [&](std::span<const std::function<void()>> given) { tasks = given.size(); });
    return tasks;
  };
  Shader::FinishCompilingAhead();
  Window::CloseSideContexts();
  EXPECT_EQ(compiledAhead, shader->passes.size());
  EXPECT_FALSE(shader->IsCompiled());
  Shader::CompileAhead({&shader, 1}, [](auto tasks) { EXPECT_TRUE(tasks.empty()); });
  EXPECT_EQ(compileAgain(), 0u);
  EXPECT_TRUE(shader->IsCompiled());
  EXPECT_THAT(At(100, 100), Shows(kGreen));
}

// While there are side contexts, a scene that becomes the active one has its meshes' programs
// compiled on them at once: the first frame's compiling finds them made.
TEST_F(DrawingTest, ANewSceneHasItsMeshesProgramsCompiledAheadOnSideContexts) {
  const Shader* shader = Box("#00FF00")->SharedMaterial()->GetShader();
  ASSERT_FALSE(shader->IsCompiled());
  const auto tasksToCompile = [&] {
    size_t tasks = 0;
    Shader::Compile({&shader, 1}, [&](std::span<const std::function<void()>> given) {
      tasks = given.size();
      for (const auto& task : given) task();
    });
    return tasks;
  };
  Renderer::SetSideContexts(Window::OpenSideContexts(1));
  Scenes::OnActiveSceneChanged.Raise();
  Renderer::SetSideContexts({});
  Window::CloseSideContexts();
  EXPECT_EQ(tasksToCompile(), 0u);
  EXPECT_THAT(At(100, 100), Shows(kGreen));
}

// What the camera of a scene that has just become the active one will show is readied behind an
// opaque cover, and only then.
TEST_F(DrawingTest, BehindTheCoverOfANewSceneWhatItsCameraWillShowIsReadied) {
  MeshRenderer* box = Box("#FF0000");
  const Shader& shader = *box->SharedMaterial()->GetShader();
  std::optional<Quad> cover;
  cover.emplace(nullptr, kGreen, Batch{.isOpaque = true});
  EXPECT_THAT(At(100, 100), Shows(kGreen));
  EXPECT_FALSE(shader.IsCompiled()) << "readied for a scene that is not new";

  Scenes::OnActiveSceneChanged.Raise();
  EXPECT_THAT(At(100, 100), Shows(kGreen));
  EXPECT_TRUE(shader.IsCompiled());
  cover.reset();
  EXPECT_THAT(At(100, 100), Shows(kRed));
  EXPECT_THAT(At(20, 20), Shows(kBlack));
}

TEST_F(DrawingTest, AShaderReadsGlobalValues) {
  AddContent(R"(
Shader:
  Global:
    passes:
      - source: |
          uniform vec4 _Shared;
          #ifdef VERTEX
          void main() { gl_Position = uViewProjection * vec4(WorldPoint(aPosition), 1.0); }
          #else
          void main() { oColor = _Shared; }
          #endif)");
  Spawn("MeshRenderer: {mesh: {box: 2}, material: {shader: Global}}");
  Shader::SetGlobalVector("_Shared", kGreen);
  EXPECT_THAT(At(100, 100), Shows(kGreen));
}

// Where the properties that a pass names as bringing in the game's time are not zero, a still world
// is not kept: what it draws goes on changing with the time.
TEST_F(DrawingTest, APassTimedByAPropertyIsDrawnAfreshWhileTheTimeRuns) {
  AddContent(R"(
Shader:
  Pulse:
    properties: {_Speed: 0}
    passes:
      - source: |
          #ifdef VERTEX
          void main() { gl_Position = uViewProjection * vec4(WorldPoint(aPosition), 1.0); }
          #else
          void main() { oColor = vec4(fract(uTime.x * _Speed), 0.0, 0.0, 1.0); }
          #endif
        timedBy: [_Speed])");
  Spawn("MeshRenderer: {mesh: {sphere: 1.5, sides: 40}, material: {shader: Pulse, _Speed: 0.5}}");
  std::vector<float> reds;
  for (int frame = 0; frame < 6; ++frame) {
    reds.push_back(At(100, 100).r);
    Wait(0.1);
  }
  EXPECT_GT(reds[5], reds[3] + 0.05f);
}

TEST_F(DrawingTest, APassSetsUniformsOfItsOwnAndPassesThatDifferOnlyInThemShareAProgram) {
  AddContent(R"(
Snippet:
  Pinned Pass:
    params: {blend: "Off", uniforms: {}}
    source: |
      uniform float _Red;
      uniform vec4 _Picked;
      #ifdef VERTEX
      void main() { gl_Position = uViewProjection * vec4(WorldPoint(aPosition), 1.0); }
      #else
      void main() { oColor = vec4(_Red, 0, 0, 1) + _Picked; }
      #endif
    blend: $blend
    uniforms: $uniforms
Shader:
  Pinned:
    properties: {_Mine: "#00FF00", _None: [0, 0, 0, 0]}
    passes:
      - {use: Pinned Pass, uniforms: {_Red: 0, _Picked: _Mine}}
      - {use: Pinned Pass, blend: Additive, uniforms: {_Red: 1, _Picked: _None}}
  Faulty:
    passes: [{use: Pinned Pass, uniforms: {_Red: lots}}])");
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("_Red")));
  const Shader& pinned = *Assets::Find<Shader>("Pinned");
  Material* material = Spawn("MeshRenderer: {mesh: {box: 2}, material: {shader: Pinned}}")
                           ->GetComponent<MeshRenderer>()
                           ->GetMaterial();
  material->SetFloat("_Red", 0.5f);
  EXPECT_THAT(At(100, 100), Shows(Color(1, 1, 0, 1)));
  EXPECT_EQ(pinned.Gpu()[0], pinned.Gpu()[1]);
}

TEST_F(DrawingTest, AFruitIsOutlinedAndSquashesSpreadsAndFlashes) {
  camera->orthographicSize = 1;
  Material* skin =
      Spawn("MeshRenderer: {mesh: {sphere: 0.5, sides: 24, color: '#00FF00', material: Fruit}}")
          ->GetComponent<MeshRenderer>()
          ->GetMaterial();
  const auto body = [] { return Extent([](Color c) { return c.g > 0.3f; }); };
  skin->SetColor("_OutlineColor", kRed);
  skin->SetFloat("_OutlineWidth", 0.1f);
  EXPECT_NEAR(Extent([](Color c) { return c == kRed; }).Size().x, 120, 3);
  const Bounds round = body();

  skin->SetVector("_HitNormal", {0, 1, 0, 0});
  skin->SetVector("_HitPoint", {0, -0.5f, 0, 0});
  skin->SetFloat("_SquishPower", 0.7f);
  EXPECT_LT(body().Size().y, round.Size().y * 0.75f);
  EXPECT_GT(body().Size().x, round.Size().x * 1.15f);
  EXPECT_NEAR(body().min.y, round.min.y, 2) << "it stays on the ground";

  skin->SetFloat("_SquishPower", 0);
  skin->SetFloat("_FlyInfluence", 1);
  EXPECT_GT(body().Size().x, body().Size().y * 1.8f);
  skin->SetFloat("_SquishPower", 0.7f);
  skin->SetShader(Assets::Find<Shader>("Custom/Toon Lit Outline No Squish"));
  EXPECT_EQ(body().Size(), round.Size());

  skin->SetTexture("_MainTex", Assets::Find<Texture>("White"));
  skin->SetColor("_Color", kBlue);
  skin->SetFloat("_ShadowOpacity", 0);
  skin->SetFloat("_IndirectLightInfluence", 0);
  EXPECT_THAT(At(110, 80), Shows(kBlue));
}

TEST_F(DrawingTest, AFaceBlinksNowAndThenAndWincesAtAHit) {
  camera->orthographicSize = 1;
  Material* face =
      Spawn(R"(MeshRenderer: {mesh: {parts: [{box: 1, color: '#000000', material: Unlit},
                                                         {decal: 0.9, material: Face Happy}]}})")
          ->GetComponent<MeshRenderer>()
          ->Materials()[1];
  const auto eyesAreOpen = [] { return !Extent([](Color c) { return c.g > 0.9f; }).IsEmpty(); };
  int shut = 0;
  for (int look = 0; look < 80; ++look) {
    shut += !eyesAreOpen();
    Wait(0.05);
  }
  EXPECT_THAT(shut, testing::AllOf(testing::Gt(0), testing::Lt(8)));

  ASSERT_TRUE(eyesAreOpen());
  face->SetFloat("_ShadowOpacity", 0);
  EXPECT_FALSE(eyesAreOpen());
}

TEST_F(DrawingTest, APictureIsPaintedInMidFrameWithoutDisturbingIt) {
  AddContent(R"(
Template:
  Pair:
    children:
      - {position: [50, 9, 0], MeshRenderer: {mesh: {sphere: 1, color: '#FF0000', material: Unlit}}}
      - {active: false, MeshRenderer: {mesh: {box: 9}}}
Picture:
  Pair: {template: Pair, size: 32})");
  const Texture* picture = Assets::Find<Texture>("Pair");
  Box("#00FF00");
  const Quad user(camera, Color(0), {.texture = picture});
  EXPECT_THAT(At(100, 100), Shows(kGreen));
  for (int x : {4, 16, 27}) EXPECT_THAT(picture->GetPixels().At(x, 16), Shows(kRed));
  EXPECT_EQ(picture->GetPixels().At(1, 1).a, 0);
}

// A texture whose painter of its half makes it one for the full-scale screen, which counts the
// paintings of each size.
class TwoSizes : public Texture {
 public:
  TwoSizes() {
    PaintLater(
        8, 8, [this] { return ++wholes, Pixels::Blank(8, 8); },
        [this] { return ++halves, Pixels::Blank(4, 4); });
  }
  int wholes = 0;
  int halves = 0;
};

// Pictures are made for the full-scale screen, as sprites are; this one is small, and has them
// painted at half their size: as the whole one halved, but for the smoothing of its edge.
TEST_F(DrawingTest, ASmallScreenHasAPicturePaintedAtHalfItsSize) {
  const TwoSizes sizes;
  {
    const Quad user(nullptr, kWhite, {.texture = &sizes});
    Renderer::DrawFrame();
  }
  EXPECT_EQ(sizes.wholes, 0);
  EXPECT_EQ(sizes.halves, 1);

  AddContent(R"(
Picture:
  Ball: {mesh: {sphere: 1, color: '#FF0000', material: Unlit}, size: 64})");
  const Texture* picture = Assets::Find<Texture>("Ball");
  EXPECT_EQ(picture->Width(), 64);
  const Pixels whole = picture->GetPixels();
  const Pixels half = picture->GetHalvedPixels();
  ASSERT_EQ(glm::ivec2(half.width, half.height), glm::ivec2(32));
  const Pixels halved = whole.Halved();
  float covered = 0;
  float coveredWhenHalved = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      covered += half.At(x, y).a;
      coveredWhenHalved += halved.At(x, y).a;
      EXPECT_LT(std::abs(half.At(x, y).a - halved.At(x, y).a), 0.9f) << x << ", " << y;
    }
  }
  EXPECT_NEAR(covered, coveredWhenHalved, coveredWhenHalved * 0.03f);
  EXPECT_THAT(half.At(16, 16), Shows(kRed));
  EXPECT_EQ(half.At(1, 1).a, 0);
}

TEST_F(DrawingTest, EveryMipmapDownToOnePixelAveragesTheOneAbove) {
  Pixels checks = Pixels::Blank(8, 4);
  for (int i = 0; i < checks.width * checks.height; ++i) {
    checks.Set(i % checks.width, i / checks.width, (i + i / checks.width) % 2 ? kRed : kBlue);
  }
  const Texture texture(checks, {.mipmaps = true});
  // Covering one pixel, so that its smallest mipmap shows.
  const OverlayPicture speck(&texture, {Vector2(100), Vector2(101)});
  EXPECT_THAT(At(100, 100), Shows(Lerp(kRed, kBlue, 0.5f)));
}

// As a bundle gives it: deflated bytes, read through the texture's fields.
std::unique_ptr<Texture> Baked(const Pixels& pixels, std::string_view deflated) {
  Node node;
  node.Set("width", Node::Number(pixels.width));
  node.Set("height", Node::Number(pixels.height));
  node.Set("channels", Node::Number(pixels.channels));
  node.Set("deflated", Node::Scalar(std::string(deflated)));
  auto texture = std::make_unique<Texture>();
  Fields fields(node);
  texture->Describe(fields);
  return texture;
}

TEST_F(DrawingTest, ABakedTextureHalvedAsItIsUnpackedMatchesOneHalvedWhole) {
  for (const auto& [width, height, channels] :
       {std::tuple{6, 4, 4}, {5, 3, 4}, {7, 5, 3}, {4, 1, 3}, {1, 5, 1}, {1, 1, 4}}) {
    Pixels pixels = Pixels::Blank(width, height, channels);
    for (size_t i = 0; i < pixels.bytes.size(); ++i) pixels.bytes[i] = (i * 97 + i / 7) % 256;
    const std::string plain(pixels.bytes.begin(), pixels.bytes.end());
    const Pixels half = Baked(pixels, Deflate(plain))->GetHalvedPixels();
    const Pixels expected = pixels.Halved();
    EXPECT_EQ(half.width, expected.width);
    EXPECT_EQ(half.height, expected.height);
    EXPECT_EQ(half.bytes, expected.bytes) << width << "x" << height << "x" << channels;
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    // Bytes too few, too many or damaged are told, and give a picture of the right size.
    for (const std::string& wrong :
         {Deflate(plain.substr(1)), Deflate(plain + "x"), Deflate(plain).substr(0, 6)}) {
      const Pixels damaged = Baked(pixels, wrong)->GetHalvedPixels();
      EXPECT_EQ(damaged.bytes.size(), expected.bytes.size());
      EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("wrong number of pixels")));
    }
  }
}

// A group in sight does not wait again, as that would blink it out; say, in a scrolling list.
TEST_F(DrawingTest, AGroupComingIntoSightWaitsUnseenWhileItsPicturesArePaintedOneAFrame) {
  AddContent(R"(
Picture:
  Ball: {mesh: {sphere: 1, color: '#FF0000', material: Unlit}, size: 32}
  Other Ball: {mesh: {sphere: 1, color: '#FF0000', material: Unlit}, size: 32}
  Loose Ball: {mesh: {sphere: 1, color: '#FF0000', material: Unlit}, size: 32}
  Late Ball: {mesh: {sphere: 1, color: '#FF0000', material: Unlit}, size: 32}
  Later Ball: {mesh: {sphere: 1, color: '#FF0000', material: Unlit}, size: 32})");
  Canvas::paintingPerFrame = {};
  SceneObject* canvas = Spawn(R"({Canvas: {}, children: [
    {name: Group, CanvasGroup: {}, children: [
      {RectTransform: {anchor: bottom-left, at: [400, 960], size: 300}, Image: {sprite: Ball}},
      {RectTransform: {anchor: bottom-left, at: [960, 960], size: 300}, Image: {sprite: Other Ball}},
      {name: Late, active: false, children: [
        {RectTransform: {anchor: bottom-left, at: [400, 480], size: 300}, Image: {sprite: Late Ball}},
        {RectTransform: {anchor: bottom-left, at: [960, 480], size: 300}, Image: {sprite: Later Ball}}]}]},
    {RectTransform: {anchor: bottom-left, at: [1500, 960], size: 300}, Image: {sprite: Loose Ball}}]})");
  const auto shown = [](int x, int y = 115) { return Renderer::ReadPixels(x, y, 1, 1).At(0, 0); };
  for (const bool groupShows : {false, false, true}) {
    Renderer::DrawFrame();
    EXPECT_THAT(shown(171), Shows(kRed));
    for (int x : {57, 115}) EXPECT_THAT(shown(x), Shows(groupShows ? kRed : kBlack)) << x;
    RunFrames(1);
  }
  canvas->Find("Group/Late")->SetActive(true);
  Renderer::DrawFrame();
  for (int x : {57, 115}) {
    EXPECT_THAT(shown(x), Shows(kRed)) << x;
    EXPECT_THAT(shown(x, 65), Shows(kRed)) << x;
  }
}

TEST_F(DrawingTest, ABlobShadowLiesOnTheGroundBelow) {
  camera->Object()->SetPosition({0, 10, 0});
  camera->Object()->SetRotation(Euler(90, 0, 0));
  Box("#FFFFFF", "scale: [5, 1, 5], layer: Ground, BoxCollider: {size: 2}");
  Spawn("{position: [2, 3, 0], BlobShadow: {radius: 1}}");
  RunFrames(2);
  EXPECT_LT(At(140, 100).r, 0.85f);
  EXPECT_THAT(At(100, 100), Shows(kWhite));
}

}  // namespace
}  // namespace tg
