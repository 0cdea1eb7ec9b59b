#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <limits>

#include "engine/base/device.h"
#include "engine/base/lasting.h"
#include "engine/render/camera.h"
#include "engine/render/gl/painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"

namespace tg {
namespace {

constexpr int kSmoothSamples = 4;
// Counts down to the new scene's second frame, when the meshes that its first frame neither found
// nor drew let go of their geometry.
int framesBeforeMeshesLetGo = 0;
void LetMeshesGoAfterNextFrame() { framesBeforeMeshesLetGo = 2; }
// Whether no frame has shown the cameras of the scene since it became the active one.
bool isSceneUnseen = false;
void SeeNewScene() { isSceneUnseen = true; }
// Anything whose radius is a smaller share of the screen's height is left out; by quality level.
// Fog makes it the smaller by as much as it hides its nearest point: a speck deep in it, whose
// colour is nearly the fog's, is left out as one that is smaller still would be in clear air.
constexpr std::array kSmallestShare{0.0045f, 0.0025f};
constexpr float kOverlayDepthRange = 1e5f;

Lasting<std::optional<GpuTarget>> screenTarget;
Lasting<std::optional<std::vector<const Shader*>>> shadersToCompile;
// What the overlay left out as out of sight, and may show soon: compiled before the rest.
Lasting<std::vector<const Shader*>> shadersWanted;
Lasting<std::vector<Held<Texture>>> texturesToPrepare;
bool isFrameRequested = false;

bool IsHighQuality() { return QualitySettings::GetQualityLevel() > 0; }

const GpuTarget& PrepareTarget(Renderer::Edges edges) {
  const bool smooth =
      edges == Renderer::Edges::Smooth || (IsHighQuality() && !Renderer::IsSoftwareRasteriser());
  const int samples = smooth ? kSmoothSamples : 0;
  const glm::ivec2 size = Device().screenSize;
  std::optional<GpuTarget>& target = *screenTarget;
  if (!target || !target->Matches(size.x, size.y, samples)) target.emplace(size.x, size.y, samples);
  return *target;
}

// Tells which spheres are in sight and large enough to matter, and which the overlay will cover.
class Sight {
 public:
  explicit Sight(const View& view)
      : rows(glm::transpose(view.projection * view.worldToView)),
        depthRow(glm::row(view.worldToView, 2)),
        isOrthographic(view.projection[3][3] != 0),
        reach(view.projection[0][0], view.projection[1][1]),
        size(view.size),
        occluders(view.occluders) {
    for (int i = 0; i < 6; ++i) {
      const Vector4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
      planes[i] = plane / glm::length(Vector3(plane));
    }
    leastRadiusPerDepth = 2 * kSmallestShare[IsHighQuality()] / view.projection[1][1];
    if (view.settings) {
      fogStart = view.settings->fogStart;
      fogLength = std::max(view.settings->fogEnd - view.settings->fogStart, 1e-3f);
    }
  }

  bool Takes(const Vector4& sphere) const {
    const Vector4 center(Vector3(sphere), 1);
    const float nearest = glm::dot(depthRow, center) - sphere.w;
    const float clear = 1 - glm::clamp((nearest - fogStart) / fogLength, 0.0f, 1.0f);
    return sphere.w * clear > leastRadiusPerDepth * glm::dot(rows[3], center) && Sees(sphere);
  }

  // Whether any of the sphere is in the view, however small.
  bool Sees(const Vector4& sphere) const {
    const Vector4 center(Vector3(sphere), 1);
    return std::ranges::all_of(planes, [&](Vector4 p) { return glm::dot(p, center) > -sphere.w; });
  }

  // Whether the sphere's picture lies wholly inside a part of the screen that the overlay covers,
  // where the depth is stamped nearest and nothing that is tested against it shows.
  bool IsCovered(const Vector4& sphere) const {
    if (occluders.empty()) return false;
    const Vector4 center(Vector3(sphere), 1);
    const Vector2 middle(glm::dot(rows[0], center), glm::dot(rows[1], center));
    const float depth = glm::dot(rows[3], center);
    // Within the sphere, the depth and the point's place across vary by its radius at most; the
    // picture's extremes lie at the corners of that range.
    const float nearest = isOrthographic ? 1 : depth - sphere.w;
    const float farthest = isOrthographic ? 1 : depth + sphere.w;
    if (nearest <= 1e-4f) return false;
    const Vector2 across = reach * sphere.w;
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest());
    for (const Vector2& side : {middle - across, middle + across}) {
      for (const float w : {nearest, farthest}) {
        low = glm::min(low, side / w);
        high = glm::max(high, side / w);
      }
    }
    // Pixels, with one to spare for what a vertex shader moves.
    low = (low * 0.5f + 0.5f) * size - 1.0f;
    high = (high * 0.5f + 0.5f) * size + 1.0f;
    return std::ranges::any_of(occluders, [&](const Vector4& covered) {
      return low.x >= covered.x && low.y >= covered.y && high.x <= covered.z && high.y <= covered.w;
    });
  }

 private:
  Matrix4 rows;
  Vector4 depthRow;  // of the view's matrix, which gives a point's depth as the fog takes it
  bool isOrthographic;
  Vector2 reach;  // of a metre across, on the screen from -1 to 1 at a depth of one metre
  Vector2 size;
  std::span<const Vector4> occluders;
  std::array<Vector4, 6> planes;
  float leastRadiusPerDepth;
  float fogStart = std::numeric_limits<float>::max();
  float fogLength = 1;
};

bool IsDepthTested(const Material& material) {
  return std::ranges::all_of(material.GetShader()->passes, &ShaderPass::depthTest);
}

View ScreenView() {
  return {.size = Screen::Size(),
          .settings = &RenderSettings::Studio(),
          .clearColor = {},
          .time = {Time::Now(), Time::RealNow()}};
}

View ViewOf(const Camera& camera) {
  View view = ScreenView();
  view.worldToView = camera.WorldToView();
  view.projection = camera.Projection();
  if (!camera.studioLight) view.settings = &RenderSettings::Current();
  view.drawsSky = camera.clear == Camera::Clear::Sky;
  if (view.drawsSky) view.clearColor = view.settings->fogColor;
  if (camera.clear == Camera::Clear::Color) view.clearColor = camera.backgroundColor;
  return view;
}

View OverlayView() {
  View view = ScreenView();
  view.projection =
      glm::orthoLH_NO(0.f, view.size.x, 0.f, view.size.y, -kOverlayDepthRange, kOverlayDepthRange);
  view.usesDepth = false;
  return view;
}

std::vector<MeshDraw> MeshesSeenBy(const Camera& camera, const View& view) {
  const Sight sight(view);
  std::vector<MeshDraw> draws;
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    const Vector4 sphere = renderer->WorldSphere();
    if (!camera.Sees(renderer->Object()->GetLayer()) || !sight.Takes(sphere)) continue;
    const size_t first = draws.size();
    renderer->AddDraws(draws);
    const auto drop = [&](const auto& isDropped) {
      draws.erase(
          std::remove_if(draws.begin() + static_cast<ptrdiff_t>(first), draws.end(), isDropped),
          draws.end());
    };
    // Each piece of a mesh in pieces, such as a stretch of ground, is seen or not by itself.
    if (const Mesh* mesh = renderer->GetMesh(); mesh && mesh->SubMeshes().size() > 1) {
      drop([&](const MeshDraw& draw) {
        const Bounds box = draw.subMesh->bounds.Transformed(draw.transform);
        return box.IsEmpty() || !sight.Sees(Vector4(box.Center(), glm::length(box.Size()) / 2));
      });
      for (size_t i = first; i < draws.size(); ++i) {
        draws[i].center = draws[i].subMesh->bounds.Transformed(draws[i].transform).Center();
      }
    }
    if (sight.IsCovered(sphere)) {
      drop([](const MeshDraw& draw) { return IsDepthTested(*draw.material); });
    }
  }
  return draws;
}

// What the scenes' meshes and sky are drawn with: as a scene becomes the active one, most of what
// its first frame draws.
std::vector<const Shader*> ShadersOfTheScenes() {
  std::vector<const Shader*> shaders;
  const auto add = [&](const Material* material) {
    if (!material || std::ranges::find(shaders, material->GetShader()) != shaders.end()) return;
    shaders.push_back(material->GetShader());
  };
  for (const MeshRenderer* renderer : MeshRenderer::All()) {
    for (const Material* material : renderer->SharedMaterials()) add(material);
  }
  add(RenderSettings::Current().skybox.Get());
  return shaders;
}

void CompileTheScenesAhead() { Painter::Get().CompileAhead(ShadersOfTheScenes()); }

DrawList BatchesFor(const Camera* camera, Renderer::Edges edges) {
  DrawList list(camera, edges == Renderer::Edges::ByQuality);
  for (DrawSource* source : std::vector(DrawSource::All())) source->Draw(list);
  return list;
}

}  // namespace

bool Renderer::IsSoftwareRasteriser() {
  static const bool software = [] {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
  }();
  return software;
}

void Renderer::CompileShaders() {
  shadersToCompile->reset();
  CompileSomeShaders(std::numeric_limits<double>::infinity());
}

bool Renderer::CompileSomeShaders(double seconds) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  if (!*shadersToCompile) {
    *shadersToCompile = Assets::FindAll<Shader>();
    (*shadersToCompile)->push_back(&Painter::Get().OwnShader());
  }
  std::vector<const Shader*>& waiting = **shadersToCompile;
  if (waiting.empty()) return true;
  for (const Shader* shader : std::exchange(*shadersWanted, {})) {
    const auto found = std::ranges::find(waiting, shader);
    if (found != waiting.end()) std::rotate(found, found + 1, waiting.end());
  }
  const GpuTarget& target = PrepareTarget(Edges::ByQuality);
  while (!waiting.empty()) {
    const Shader* shader = waiting.back();
    waiting.pop_back();
    // A drawn shader has already been compiled for what it draws.
    if (!shader->IsCompiled()) Painter::Get().WarmUp(target, *shader);
    if (std::chrono::duration<double>(Clock::now() - start).count() >= seconds) break;
  }
  if (!waiting.empty()) return false;
  Shader::LetGoOfProgramsAhead();
  // The compiler's own functions take megabytes, and are read again if ever needed.
  glReleaseShaderCompiler();
  return true;
}

void Renderer::SetSideContexts(std::vector<SideContext> sideContexts,
                               std::function<void()> meanwhile) {
  if (!sideContexts.empty()) Scenes::OnActiveSceneChanged.AddUnique(&CompileTheScenesAhead);
  Painter::Get().SetSideContexts(std::move(sideContexts), std::move(meanwhile));
}

void Renderer::Prepare(Held<Texture> texture) {
  std::vector<Held<Texture>>& waiting = *texturesToPrepare;
  const auto isWaiting = [&] {
    return std::ranges::find(waiting, texture.Get(), &Held<Texture>::Get) != waiting.end();
  };
  if (texture && !isWaiting()) waiting.push_back(std::move(texture));
}

DrawCounts Renderer::DrawFrame(Edges edges) {
  isFrameRequested = false;
  [[maybe_unused]] static const bool isListening = [] {
    Scenes::OnActiveSceneChanged.AddUnique(&GpuCopy::DropUndrawnAfterNextFrame);
    Scenes::OnActiveSceneLeft.AddUnique(&Mesh::OnSceneLeft);
    Scenes::OnActiveSceneChanged.AddUnique(&LetMeshesGoAfterNextFrame);
    Scenes::OnActiveSceneChanged.AddUnique(&SeeNewScene);
    return true;
  }();
  GpuCopy::DropIdle();
  if (framesBeforeMeshesLetGo > 0 && --framesBeforeMeshesLetGo == 0) Mesh::LetGoOfUnwanted();
  Painter::Get().StartFrame(IsSoftwareRasteriser());
  for (const Held<Texture>& texture : std::exchange(*texturesToPrepare, {})) texture->Gpu();
  const GpuTarget& target = PrepareTarget(edges);
  DrawCounts counts;
  // The first pass clears, whatever it was asked: the last frame must not show through.
  std::optional<Color> firstClear = kBlack;
  // The first camera's solid meshes may be kept from frame to frame; the later passes draw over it.
  const bool mayKeep = target.Matches(Device().screenSize.x, Device().screenSize.y, 0);
  const auto paint = [&](View view, const DrawList& batches) {
    const Camera* camera = batches.GetCamera();
    const bool isFirst = firstClear.has_value();
    if (!view.clearColor) view.clearColor = firstClear;
    firstClear.reset();
    const auto meshes = camera ? MeshesSeenBy(*camera, view) : std::vector<MeshDraw>();
    counts += Painter::Get().Paint(target, view, meshes, batches, mayKeep && camera && isFirst);
  };
  const DrawList overlay = BatchesFor(nullptr, edges);
  for (const Shader* shader : overlay.UnseenShaders()) {
    if (!shader->IsCompiled() &&
        std::ranges::find(*shadersWanted, shader) == shadersWanted->end()) {
      shadersWanted->push_back(shader);
    }
  }
  if (!overlay.HidesCameras()) {
    for (Camera* camera : Camera::All()) {
      View view = ViewOf(*camera);
      // A camera whose picture is read before the overlay covers it is shaded whole.
      if (!camera->OnRendered.HasListeners()) view.occluders = overlay.Occluders();
      paint(view, BatchesFor(camera, edges));
      camera->OnRendered.Raise();
    }
    isSceneUnseen = false;
  } else if (isSceneUnseen) {
    // Behind the cover over a scene that has loaded, what its cameras will show is readied, so
    // that the driver does not compile it in the frames that first show it.
    for (Camera* camera : Camera::All()) {
      const View view = ViewOf(*camera);
      Painter::Get().Foresee(target, view, MeshesSeenBy(*camera, view), BatchesFor(camera, edges));
    }
  }
  paint(OverlayView(), overlay);
  return counts;
}

void Renderer::Present(int x, int y) {
  if (*screenTarget) (*screenTarget)->Present(x, y);
}

Pixels Renderer::ReadPixels(int x, int y, int width, int height) {
  Pixels picture = Pixels::Blank(width, height, 3);
  if (!*screenTarget) return picture;
  const Pixels drawn = (*screenTarget)->Read(x, y, width, height);
  for (size_t i = 0; i < picture.bytes.size() / 3; ++i) {
    std::copy_n(&drawn.bytes[i * 4], 3, &picture.bytes[i * 3]);
  }
  return picture;
}

Pixels Renderer::ReadScreen() {
  return ReadPixels(0, 0, Device().screenSize.x, Device().screenSize.y);
}

void Renderer::RequestFrame() { isFrameRequested = true; }
bool Renderer::IsFrameRequested() { return isFrameRequested; }

}  // namespace tg
