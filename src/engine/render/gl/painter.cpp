#include "engine/render/gl/painter.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>

#include "engine/base/lasting.h"
#include "engine/render/render_settings.h"

namespace tg {
namespace {

constexpr size_t kInstanceBytes = 3 * sizeof(Vector4);
constexpr std::string_view kMainTexture = "_MainTex";

// Runs `work` on a thread of each side context, in that context, and `meanwhile` on this one. Each
// of those threads runs `onDone` last, whether its context could be made current or not.
void RunOn(std::span<const Renderer::SideContext> sides, const std::function<void()>& work,
           const std::function<void()>& meanwhile = nullptr,
           const std::function<void()>& onDone = nullptr) {
  std::vector<std::thread> threads;
  threads.reserve(sides.size());
  for (const Renderer::SideContext& side : sides) {
    threads.emplace_back([&work, &side, &onDone] {
      if (side(true)) {
        work();
        glFinish();
        side(false);
      }
      if (onDone) onDone();
    });
  }
  if (meanwhile) meanwhile();
  for (std::thread& thread : threads) thread.join();
}

// Each task once, on whichever side context comes to it first.
void RunTasks(std::span<const Renderer::SideContext> sides,
              std::span<const std::function<void()>> tasks) {
  std::atomic<size_t> next = 0;
  RunOn(sides, [&] {
    for (size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
  });
}

constexpr const char* kPlainBatchSource = R"(
VARYING vec2 vUv;
VARYING vec4 vColor;
#ifdef VERTEX
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
// The bias keeps a sprite from taking a mipmap that is smaller than it is shown. Read from a
// uniform, it costs the software rasteriser less than as a constant.
void main() { oColor = texture(_MainTex, vUv, _LodBias) * vColor; }
#endif
)";

struct ViewUniforms {
  Matrix4 viewProjection, view;
  Vector4 cameraPosition, toSun, sunColor, ambientSky, ambientEquator, ambientGround, fogColor;
  Vector4 fogAndPixel, time, screenSize;
};

ViewUniforms UniformsOf(const View& view) {
  const RenderSettings& light = *view.settings;
  const bool orthographic = view.projection[3][3] != 0;
  const float pixel = 2 / (view.projection[1][1] * view.size.y);
  return {view.projection * view.worldToView,
          view.worldToView,
          glm::inverse(view.worldToView)[3],
          Vector4(glm::normalize(light.toSun), 0),
          light.sunColor,
          light.ambientSkyColor,
          light.ambientEquatorColor,
          light.ambientGroundColor,
          light.fogColor,
          {light.fogStart, 1 / std::max(light.fogEnd - light.fogStart, 1e-3f),
           orthographic ? 0 : pixel, orthographic ? pixel : 0},
          Vector4(view.time, 0, 0),
          Vector4(view.size, 1.0f / view.size)};
}

std::shared_ptr<Shader> PlainBatchShader() {
  auto shader = std::make_shared<Shader>();
  shader->SetName("Plain Batch");
  shader->queue = Shader::Queue::Transparent;
  shader->properties.push_back({std::string(kMainTexture), ShaderProperty::Kind::Texture, {}, {}});
  shader->properties.push_back({"_LodBias", ShaderProperty::Kind::Float, Vector4(-0.45f), {}});
  ShaderPass& pass = shader->passes.emplace_back();
  pass.source = kPlainBatchSource;
  pass.blend = ShaderPass::Blend::Alpha;
  pass.cull = ShaderPass::Cull::Off;
  pass.depthWrite = false;
  return shader;
}

Shader::Queue QueueOf(const MeshDraw& draw) { return draw.material->GetShader()->queue; }

// What a uniform of a pass reads: the material's property, which a pass may name in its place, a
// number that the pass sets, or else a global value.
struct UniformValue {
  const ShaderProperty* property = nullptr;
  Vector4 value{0};
};

UniformValue ValueOf(const GpuProgram::Uniform& uniform, const ShaderPass& pass,
                     const Material& material) {
  int property = uniform.property;
  if (const ShaderPass::Setting* setting = pass.SettingOf(uniform.name)) {
    if (setting->property < 0) return {nullptr, Vector4(setting->value, 0, 0, 0)};
    property = setting->property;
  }
  if (property >= 0)
    return {&material.Properties()[property], material.Properties()[property].value};
  return {nullptr, Shader::GetGlobalVector(uniform.name)};
}

float DepthOf(const View& view, Vector3 point) { return (view.worldToView * Vector4(point, 1)).z; }

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Alpha always adds up as coverage, so that pictures get a true silhouette.
void SetBlend(ShaderPass::Blend blend) {
  using enum ShaderPass::Blend;
  Switch(GL_BLEND, blend != Off);
  const GLenum source = blend == Premultiplied ? GL_ONE
                        : blend == Multiply    ? GL_DST_COLOR
                                               : GL_SRC_ALPHA;
  const GLenum target = blend == Additive   ? GL_ONE
                        : blend == Multiply ? GL_ZERO
                                            : GL_ONE_MINUS_SRC_ALPHA;
  glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// In a layered overlay, every fragment of a call has the depth of its layer and is tested only
// against the stamps of the occluders.
void SetStates(const ShaderPass& pass, ShaderPass::Blend blend, bool usesDepth, bool mirrored,
               std::optional<float> layer) {
  SetBlend(blend);
  Switch(GL_CULL_FACE, pass.cull != ShaderPass::Cull::Off);
  glCullFace(pass.cull == ShaderPass::Cull::Front ? GL_FRONT : GL_BACK);
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  Switch(GL_DEPTH_TEST, layer || (pass.depthTest && usesDepth));
  glDepthMask(pass.depthWrite && !layer);
  if (layer) glDepthRangef(*layer, *layer);
}

// Pixels: left, bottom, right, top.
std::optional<glm::ivec4> ScissorOf(const Batch& batch) {
  if (!batch.clip) return std::nullopt;
  return glm::ivec4(glm::round(glm::clamp(*batch.clip, 0.0f, 1e5f)));
}

void SetScissor(const std::optional<glm::ivec4>& edges) {
  Switch(GL_SCISSOR_TEST, edges.has_value());
  if (!edges) return;
  glScissor(edges->x, edges->y, std::max(edges->z - edges->x, 0), std::max(edges->w - edges->y, 0));
}

// The pixels whose centres a rectangle covers.
glm::ivec4 PixelsWithin(const Vector4& covered) { return glm::ivec4(glm::ceil(covered - 0.5f)); }

// Sets the depth where the overlay will cover what is drawn, so that the rasteriser skips the
// shading of everything there that is farther. Needs the scissor test.
void SetDepthWithin(const Vector4& covered, float depth) {
  const glm::ivec4 edges = PixelsWithin(covered);
  if (edges.z <= edges.x || edges.w <= edges.y) return;
  glScissor(edges.x, edges.y, edges.z - edges.x, edges.w - edges.y);
  glClearDepthf(depth);
  glClear(GL_DEPTH_BUFFER_BIT);
}

// Whether a camera's batch lies wholly where the overlay covers the picture, so that none of it
// would pass the depth test.
bool IsCovered(const View& view, const Material& material, const DrawList& batches,
               const DrawList::Entry& entry) {
  if (view.occluders.empty() ||
      !std::ranges::all_of(material.GetShader()->passes, &ShaderPass::depthTest)) {
    return false;
  }
  const Matrix4 toScreen = view.projection * view.worldToView;
  Vector2 low(std::numeric_limits<float>::max());
  Vector2 high(std::numeric_limits<float>::lowest());
  const auto first = batches.Indices().begin() + entry.firstIndex;
  for (auto index = first; index != first + entry.indexCount; ++index) {
    const Vector4 clip = toScreen * Vector4(batches.Vertices()[*index].position, 1);
    if (clip.w <= 1e-4f) return false;
    low = glm::min(low, Vector2(clip) / clip.w);
    high = glm::max(high, Vector2(clip) / clip.w);
  }
  // Pixels, with one to spare for what a vertex shader moves.
  low = (low * 0.5f + 0.5f) * view.size - 1.0f;
  high = (high * 0.5f + 0.5f) * view.size + 1.0f;
  return std::ranges::any_of(view.occluders, [&](const Vector4& covered) {
    return low.x >= covered.x && low.y >= covered.y && high.x <= covered.z && high.y <= covered.w;
  });
}

// What a camera's batch takes of the screen, and how near it comes.
struct Extent {
  Vector4 box;  // pixels: left, bottom, right, top
  float nearest, farthest;
};

// Of the batch's triangles, or of its corners; none where some lie behind the camera.
std::optional<Extent> ExtentOf(const View& view, std::span<const Vector3> points) {
  const Matrix4 toScreen = view.projection * view.worldToView;
  Vector2 low(std::numeric_limits<float>::max());
  Vector2 high(std::numeric_limits<float>::lowest());
  float nearest = std::numeric_limits<float>::max();
  float farthest = std::numeric_limits<float>::lowest();
  for (const Vector3& point : points) {
    const Vector4 clip = toScreen * Vector4(point, 1);
    if (clip.w <= 1e-4f) return std::nullopt;
    const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * view.size;
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
    nearest = std::min(nearest, DepthOf(view, point));
    farthest = std::max(farthest, DepthOf(view, point));
  }
  return Extent{{low, high}, nearest, farthest};
}

// Where a camera's opaque batch surely covers the screen: only where its opaque part shows upright.
std::optional<Extent> CoverOf(const View& view, const Batch& batch,
                              std::span<const Vector3> points) {
  const Matrix4 toLocal = glm::inverse(batch.transform);
  Bounds local;
  for (const Vector3& point : points) local.Include(toLocal * Vector4(point, 1));
  Rect part{Vector2(local.min), Vector2(local.max)};
  if (batch.opaquePart) {
    part = {glm::max(part.min, batch.opaquePart->min), glm::min(part.max, batch.opaquePart->max)};
  }
  if (part.min.x >= part.max.x || part.min.y >= part.max.y) return std::nullopt;
  std::array<Vector3, 4> corners;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vector2 corner(i < 2 ? part.min.x : part.max.x, i % 3 == 0 ? part.min.y : part.max.y);
    corners[i] = batch.transform * Vector4(corner, local.min.z, 1);
  }
  std::optional<Extent> cover = ExtentOf(view, corners);
  if (!cover) return std::nullopt;
  // Upright when each corner lies on the box's edges.
  const auto onEdge = [](float at, float low, float high) {
    return std::min(std::abs(at - low), std::abs(at - high)) < 0.01f;
  };
  for (const Vector3& corner : corners) {
    const Extent point = *ExtentOf(view, {&corner, 1});
    if (!onEdge(point.box.x, cover->box.x, cover->box.z) ||
        !onEdge(point.box.y, cover->box.y, cover->box.w)) {
      return std::nullopt;
    }
  }
  return cover;
}

// The layout of the bound geometry's vertices, for batches.
void FeedBatchVertices() {
  GpuGeometry::Feed(kPosition, 3, sizeof(BatchVertex), offsetof(BatchVertex, position));
  GpuGeometry::Feed(kUv, 2, sizeof(BatchVertex), offsetof(BatchVertex, uv));
  GpuGeometry::Feed(kColor, 4, sizeof(BatchVertex), offsetof(BatchVertex, color));
  GpuGeometry::Feed(kExtra, 4, sizeof(BatchVertex), offsetof(BatchVertex, extra));
}

bool IsMirrored(const MeshDraw& draw) { return glm::determinant(glm::mat3(draw.transform)) < 0; }

bool StandsStillInTime(const ShaderPass& pass, const Material& material) {
  return !pass.timingProperties.empty() &&
         std::ranges::all_of(pass.timingProperties, [&](int property) {
           return material.Properties()[property].value == Vector4(0);
         });
}

// Of bytes, so what it is given must have no padding.
class Hash {
 public:
  void Add(const void* data, size_t size) {
    for (size_t i = 0; i < size; ++i) {
      value = (value ^ static_cast<const uint8_t*>(data)[i]) * 1099511628211ull;
    }
  }
  // A pointer counts by its address, as the identity of what it points at.
  template <class T>
  void Add(const T& thing) {
    if constexpr (std::is_pointer_v<T>) {
      const auto address = reinterpret_cast<uintptr_t>(thing);
      Add(&address, sizeof address);
    } else {
      Add(&thing, sizeof thing);
    }
  }
  size_t Value() const { return value; }

 private:
  size_t value = 14695981039346656037ull;
};

// Whether any of a face of the sky, which its pass's `_Face` numbers, is in sight: its square of
// directions, in the sky shader's right, up and forward of each face.
bool IsSkyFaceInSight(const View& view, const ShaderPass& pass) {
  static const std::array<glm::mat3, 6> kAxes{
      glm::mat3(1, 0, 0, 0, 1, 0, 0, 0, 1),  glm::mat3(-1, 0, 0, 0, 1, 0, 0, 0, -1),
      glm::mat3(0, 0, 1, 0, 1, 0, -1, 0, 0), glm::mat3(0, 0, -1, 0, 1, 0, 1, 0, 0),
      glm::mat3(1, 0, 0, 0, 0, -1, 0, 1, 0), glm::mat3(1, 0, 0, 0, 0, 1, 0, -1, 0)};
  const ShaderPass::Setting* face = pass.SettingOf("_Face");
  if (!face || face->property >= 0 || face->value < 0 || face->value >= kAxes.size()) return true;
  const Matrix4 viewProjection = view.projection * view.worldToView;
  // Out of sight if all four corners are beyond one edge of the view, or behind it.
  std::array<int, 5> beyond{};
  for (Vector2 corner : {Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)}) {
    const Vector3 direction = kAxes[static_cast<size_t>(face->value)] * Vector3(corner, 1);
    const Vector4 clip = viewProjection * Vector4(direction, 0);
    beyond[0] += clip.x < -clip.w;
    beyond[1] += clip.x > clip.w;
    beyond[2] += clip.y < -clip.w;
    beyond[3] += clip.y > clip.w;
    beyond[4] += clip.w <= 0;
  }
  return std::ranges::find(beyond, 4) == beyond.end();
}

}  // namespace

Painter& Painter::Get() {
  static Lasting<Painter> painter;
  return *painter;
}

Painter::Painter()
    : plainBatchMaterial(PlainBatchShader()), white(Pixels{1, 1, 4, {255, 255, 255, 255}}) {
  std::vector<MeshVertex> corners;
  for (Vector2 uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    corners.push_back({.position = {uv * 2.0f - 1.0f, 1}, .uv = uv});
  }
  skyQuad.SetGeometry(corners, {0, 1, 2, 0, 2, 3});
  white.Gpu();

  batchGeometry.Upload<BatchVertex, uint32_t>({}, {}, GL_STREAM_DRAW);
  FeedBatchVertices();
}

DrawCounts Painter::Paint(const GpuTarget& target, const View& view,
                          std::span<const MeshDraw> meshes, const DrawList& batches,
                          bool keepsSolids) {
  Plan(view, meshes, batches);
  if (!sideContexts.empty()) Rehearse(target, view);
  DrawCounts counts;
  if (keepsSolids) {
    counts = PaintSolids(target, view, batches);
  } else {
    Begin(target, view, batches);
    for (size_t i = 0; i < solidCalls; ++i) Execute(calls[i], view, counts);
  }
  for (size_t i = solidCalls; i < calls.size(); ++i) Execute(calls[i], view, counts);
  // What is drawn after a camera, such as a page, has few triangles but many pixels: the
  // rasteriser's threads shade the camera's picture meanwhile, unless they have work already.
  if (isFlushingOften && batches.GetCamera() && !hasFlushed && trianglesUnflushed > 0) Flush();
  return counts;
}

void Painter::Foresee(const GpuTarget& target, const View& view, std::span<const MeshDraw> meshes,
                      const DrawList& batches) {
  Plan(view, meshes, batches);
  Rehearse(target, view);
}

void Painter::Plan(const View& view, std::span<const MeshDraw> meshes, const DrawList& batches) {
  PrepareTextures(view, meshes, batches);
  calls.clear();
  stamps.clear();
  instanceRows.clear();
  batchIndices.clear();
  // The sky comes first, although solids cover most of it: on a software rasteriser its threads
  // then shade it while the solids' vertices are worked out here, not at the frame's end.
  PlanSky(view);
  const size_t skyCalls = calls.size();
  PlanSolids(view, meshes);
  solidCalls = calls.size();
  for (size_t i = skyCalls; i < calls.size(); ++i) {
    solidCalls -= QueueOf(*calls[i].mesh) != Shader::Queue::Solid;
  }
  PlanTransparent(view, meshes, batches);
}

DrawCounts Painter::PaintSolids(const GpuTarget& target, const View& view,
                                const DrawList& batches) {
  const auto has = [](const std::vector<size_t>& sorted, size_t key) {
    return std::ranges::binary_search(sorted, key);
  };
  const size_t viewKey = ViewKey(view);
  std::vector<size_t> keys;
  for (size_t i = 0; i < solidCalls; ++i) keys.push_back(CallKey(calls[i], view));
  std::vector<size_t> sorted = keys;
  std::ranges::sort(sorted);
  // A call stands still when it is drawn exactly as in the frame before.
  std::vector<bool> still(solidCalls);
  int stillUnkept = 0;
  int moving = 0;
  for (size_t i = 0; i < solidCalls; ++i) {
    still[i] = viewKey == kept.lastFramesView && has(kept.lastFramesCalls, keys[i]);
    if (has(kept.calls, keys[i])) continue;
    (still[i] ? stillUnkept : moving) += TrianglesOf(calls[i]);
  }
  kept.lastFramesView = viewKey;
  const bool isKeptWhole =
      kept.target && kept.view == viewKey && std::ranges::includes(sorted, kept.calls);
  kept.lastFramesCalls = std::move(sorted);
  // Kept afresh when more of what would be drawn over the kept target stands still than moves.
  const bool reuses = isKeptWhole && stillUnkept <= moving;
  Begin(target, view, batches, !reuses);
  DrawCounts counts;
  if (reuses) {
    kept.target->CopyTo(target);
    target.Bind();
    counts = kept.counts;
    for (size_t i = 0; i < solidCalls; ++i) {
      if (!has(kept.calls, keys[i])) Execute(calls[i], view, counts);
    }
    return counts;
  }
  // What stands still is drawn first, so that it can be kept by itself; only once two frames
  // agree, so that a moving world pays for no copies.
  int stillTriangles = 0;
  std::vector<size_t> stillKeys;
  for (size_t i = 0; i < solidCalls; ++i) {
    if (!still[i]) continue;
    Execute(calls[i], view, counts);
    stillTriangles += TrianglesOf(calls[i]);
    stillKeys.push_back(keys[i]);
  }
  if (stillTriangles >= kTrianglesWorthKeeping) {
    const glm::ivec2 size = view.size;
    if (!kept.target || !kept.target->Matches(size.x, size.y, 0)) {
      kept.target.emplace(size.x, size.y, 0);
    }
    target.CopyTo(*kept.target);
    target.Bind();
    kept.view = viewKey;
    kept.calls = std::move(stillKeys);
    std::ranges::sort(kept.calls);
    kept.counts = counts;
  }
  for (size_t i = 0; i < solidCalls; ++i) {
    if (!still[i]) Execute(calls[i], view, counts);
  }
  return counts;
}

std::vector<Painter::Rehearsal> Painter::NewRehearsals(const View& view) {
  std::vector<Rehearsal> rehearsals;
  for (const Call& call : calls) {
    const Shader& shader = *call.material->GetShader();
    for (size_t i = 0; i < shader.passes.size(); ++i) {
      const GpuProgram& program = *shader.Gpu()[i];
      if (!program.IsValid() || IsHidden(call, i)) continue;
      const ShaderPass& pass = shader.passes[i];
      Rehearsal rehearsal{.program = &program,
                          .pass = &pass,
                          .blend = BlendOf(call, pass),
                          .isBatch = call.batch != nullptr,
                          .isMirrored = call.mesh && IsMirrored(*call.mesh),
                          .usesDepth = view.usesDepth,
                          .layer = call.layer};
      std::vector<size_t> kind{reinterpret_cast<size_t>(&program),
                               static_cast<size_t>(rehearsal.blend),
                               static_cast<size_t>(pass.cull),
                               pass.depthWrite,
                               pass.depthTest && view.usesDepth,
                               rehearsal.isBatch,
                               rehearsal.isMirrored,
                               call.layer.has_value()};
      for (const GpuProgram::Uniform& uniform : program.Uniforms()) {
        if (uniform.type != GL_SAMPLER_2D) continue;
        const auto [property, value] = ValueOf(uniform, pass, *call.material);
        const Texture* texture = property ? property->texture.Get() : nullptr;
        if (call.batch && call.batch->texture && uniform.name == kMainTexture) {
          texture = call.batch->texture;
        }
        const GpuTexture& gpu = (texture ? *texture : white).Gpu();
        rehearsal.textures.emplace_back(uniform.unit, &gpu);
        kind.push_back(gpu.SamplingKind());
      }
      if (rehearsed.insert(std::move(kind)).second) rehearsals.push_back(std::move(rehearsal));
    }
  }
  return rehearsals;
}

void Painter::SetSideContexts(std::vector<SideContext> newSideContexts,
                              std::function<void()> newMeanwhile) {
  // Its threads may still be using the side contexts.
  Shader::FinishCompilingAhead();
  sideContexts = std::move(newSideContexts);
  meanwhile = std::move(newMeanwhile);
  rehearsed.clear();
}

void Painter::CompileAhead(std::span<const Shader* const> shaders) const {
  if (sideContexts.empty()) return;
  Shader::CompileAhead(shaders,
                       [sides = sideContexts](std::span<const std::function<void()>> tasks) {
                         RunTasks(sides, tasks);
                       });
}

void Painter::Rehearse(const GpuTarget& target, const View& view) {
  std::vector<const Shader*> uncompiled;
  for (const Call& call : calls) {
    const Shader* shader = call.material->GetShader();
    if (!shader->IsCompiled() && std::ranges::find(uncompiled, shader) == uncompiled.end()) {
      uncompiled.push_back(shader);
    }
  }
  // Compiled side by side as well, unless they have been already.
  Shader::Compile(uncompiled, [&](std::span<const std::function<void()>> tasks) {
    glFlush();
    RunTasks(sideContexts, tasks);
  });
  std::vector<Rehearsal> rehearsals = NewRehearsals(view);
  if (rehearsals.empty()) return;
  // All states of a program are drawn by one side context, one after another, so that no two
  // contexts compile for the same program at once.
  std::ranges::stable_sort(rehearsals, {}, &Rehearsal::program);
  std::vector<std::span<const Rehearsal>> byProgram;
  for (auto first = rehearsals.begin(); first != rehearsals.end();) {
    const auto last = std::find_if(first, rehearsals.end(), [&](const Rehearsal& rehearsal) {
      return rehearsal.program != first->program;
    });
    byProgram.emplace_back(first, last);
    first = last;
  }
  std::atomic<size_t> unclaimed = 0;
  const auto claim = [&]() -> std::optional<size_t> {
    const size_t program = unclaimed++;
    return program < byProgram.size() ? std::optional(program) : std::nullopt;
  };
  if (sideContexts.empty()) {
    DrawRehearsals(target, byProgram, claim);
    return target.Bind();
  }
  // The driver keeps what it compiles for a program in the shader cache, for any context to read,
  // but for the program's setting up of triangles, which each context compiles for itself. So once
  // it has run `meanwhile`, this context draws each program's rehearsals too, as soon as a side
  // context has drawn them, while the others compile on.
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<size_t> drawnBySide;
  size_t sidesDone = 0;
  const auto tell = [&](const std::function<void()>& change) {
    {
      const std::lock_guard lock(mutex);
      change();
    }
    changed.notify_one();
  };
  const auto drawOnSide = [&] {
    std::optional<size_t> last;
    DrawRehearsals(target, byProgram, [&] {
      if (last) {
        glFinish();
        tell([&] { drawnBySide.push_back(*last); });
      }
      return last = claim();
    });
  };
  const auto drawHere = [&] {
    if (meanwhile) std::exchange(meanwhile, {})();
    size_t taken = 0;
    DrawRehearsals(target, byProgram, [&]() -> std::optional<size_t> {
      std::unique_lock lock(mutex);
      changed.wait(lock,
                   [&] { return taken < drawnBySide.size() || sidesDone == sideContexts.size(); });
      return taken < drawnBySide.size() ? std::optional(drawnBySide[taken++]) : std::nullopt;
    });
    // What no side context could draw.
    DrawRehearsals(target, byProgram, claim);
  };
  // What this context made, such as the pictures, must be there for the others.
  glFlush();
  RunOn(sideContexts, drawOnSide, drawHere, [&] { tell([&] { ++sidesDone; }); });
  target.Bind();
}

void Painter::DrawRehearsals(const GpuTarget& target,
                             std::span<const std::span<const Rehearsal>> byProgram,
                             const std::function<std::optional<size_t>()>& next) const {
  const GpuTarget own(8, 8, target.Samples());
  GpuMesh speck(skyQuad);
  GpuGeometry batch;
  batch.Upload<BatchVertex, uint32_t>(std::vector<BatchVertex>(4), {0, 1, 2, 0, 2, 3},
                                      GL_STATIC_DRAW);
  FeedBatchVertices();
  const GlName instances{glGenBuffers, glDeleteBuffers};
  const std::array<Vector4, 3> rows{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
  glBindBuffer(GL_ARRAY_BUFFER, instances);
  glBufferData(GL_ARRAY_BUFFER, sizeof rows, rows.data(), GL_STATIC_DRAW);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
  own.Bind();
  glDepthFunc(GL_LEQUAL);
  for (std::optional<size_t> program = next(); program; program = next()) {
    for (const Rehearsal& rehearsal : byProgram[*program]) {
      const GpuGeometry& geometry = rehearsal.isBatch ? batch : speck;
      geometry.Bind();
      if (rehearsal.isBatch) {
        glVertexAttrib3f(kNormal, 0, 1, 0);
        for (GLuint row = 0; row < 3; ++row) {
          glVertexAttrib4f(kModelRow + row, row == 0, row == 1, row == 2, 0);
        }
      } else {
        if (rehearsal.program->ReadsOutward()) speck.FeedOutward(skyQuad);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        for (GLuint row = 0; row < 3; ++row) {
          GpuGeometry::Feed(kModelRow + row, 4, kInstanceBytes, row * sizeof(Vector4));
        }
      }
      SetStates(*rehearsal.pass, rehearsal.blend, rehearsal.usesDepth, rehearsal.isMirrored,
                rehearsal.layer);
      rehearsal.program->Use();
      for (const auto& [unit, texture] : rehearsal.textures) texture->Bind(unit);
      glDrawElementsInstanced(GL_TRIANGLES, 6, geometry.IndexType(), nullptr, 1);
    }
  }
}

void Painter::WarmUp(const GpuTarget& target, const Shader& shader) {
  const Material material(&shader);
  const MeshDraw speck{&skyQuad, &skyQuad.SubMeshes()[0], &material,
                       Compose({}, {}, Vector3(0.01f))};
  Paint(target, {.settings = &RenderSettings::Studio()}, {&speck, 1}, DrawList(nullptr));
}

// A picture is painted on first use, with this same painter: it must not happen in mid-pass.
void Painter::PrepareTextures(const View& view, std::span<const MeshDraw> meshes,
                              const DrawList& batches) {
  const auto prepare = [](const Material* material) {
    if (!material) return;
    for (const ShaderProperty& property : material->Properties()) {
      if (property.texture) property.texture->Gpu();
    }
  };
  if (view.drawsSky) prepare(view.settings->skybox);
  for (const MeshDraw& draw : meshes) prepare(draw.material);
  for (const DrawList::Entry& entry : batches.Entries()) {
    prepare(entry.batch.material);
    if (entry.batch.texture) entry.batch.texture->Gpu();
  }
}

uint32_t Painter::AddInstance(const Matrix4& transform) {
  const Matrix4 rows = glm::transpose(transform);
  instanceRows.insert(instanceRows.end(), {rows[0], rows[1], rows[2]});
  return static_cast<uint32_t>(instanceRows.size() / 3 - 1);
}

void Painter::PlanSolids(const View& view, std::span<const MeshDraw> meshes) {
  struct Solid {
    std::tuple<const Material*, const SubMesh*, bool> kind;
    float depth;
    const MeshDraw* draw;
    auto operator<=>(const Solid&) const = default;
  };
  const size_t firstCall = calls.size();
  std::vector<Solid> solids;
  for (const MeshDraw& draw : meshes) {
    if (QueueOf(draw) == Shader::Queue::Transparent) continue;
    solids.push_back(
        {{draw.material, draw.subMesh, IsMirrored(draw)}, DepthOf(view, draw.center), &draw});
  }
  std::sort(solids.begin(), solids.end());
  for (size_t i = 0; i < solids.size(); ++i) {
    const auto& [kind, depth, draw] = solids[i];
    const uint32_t instance = AddInstance(draw->transform);
    if (i == 0 || kind != solids[i - 1].kind) {
      calls.push_back({draw->material, draw, nullptr, instance, 0, 0, depth});
    }
    ++calls.back().count;
  }
  std::ranges::sort(
      calls.begin() + static_cast<std::ptrdiff_t>(firstCall), calls.end(), {},
      [](const Call& call) { return std::tuple(QueueOf(*call.mesh), call.depth, call.mesh); });
}

void Painter::PlanSky(const View& view) {
  const Material* sky = view.settings->skybox;
  if (!view.drawsSky || !sky) return;
  skyDraw = {&skyQuad, &skyQuad.SubMeshes()[0], sky};
  Call call{sky, &skyDraw, nullptr, AddInstance(skyDraw.transform), 1};
  const std::vector<ShaderPass>& passes = sky->GetShader()->passes;
  for (size_t i = 0; i < passes.size() && i < 32; ++i) {
    call.hiddenPasses |= uint32_t{!IsSkyFaceInSight(view, passes[i])} << i;
  }
  call.flushesAfter = true;
  calls.push_back(call);
}

void Painter::PlanTransparent(const View& view, std::span<const MeshDraw> meshes,
                              const DrawList& batches) {
  std::vector<Call> sorted;
  for (const MeshDraw& draw : meshes) {
    if (QueueOf(draw) != Shader::Queue::Transparent) continue;
    sorted.push_back({draw.material, &draw, nullptr, AddInstance(draw.transform), 1,
                      draw.sortingOrder, DepthOf(view, draw.center)});
  }
  for (const DrawList::Entry& entry : batches.Entries()) {
    const auto& [batch, firstIndex, indexCount, occluder] = entry;
    const Material* material = batch.material ? batch.material : &plainBatchMaterial;
    if (view.usesDepth && IsCovered(view, *material, batches, entry)) continue;
    sorted.push_back({material, nullptr, &batch, firstIndex, indexCount, batch.sortingOrder,
                      view.usesDepth ? DepthOf(view, batch.sortPoint) : 0, occluder, std::nullopt,
                      ScissorOf(batch)});
  }
  std::ranges::stable_sort(
      sorted, {}, [](const Call& call) { return std::pair(call.sortingOrder, -call.depth); });
  if (view.usesDepth) CutUnderOpaque(view, batches, sorted);
  // In an overlay with occluders, each batch is a layer nearer than the last, and an occluder's
  // stamp lies between its own layer and the one before: whatever is drawn before it there fails
  // the depth test, whatever it is and what comes after pass.
  const bool layered = !view.usesDepth && !batches.Occluders().empty();
  const float step = 1.0f / static_cast<float>(sorted.size() + 2);
  const size_t firstCall = calls.size();
  size_t lastCovering = firstCall;
  for (size_t i = 0; i < sorted.size(); ++i) {
    const Call& call = sorted[i];
    call.batch ? AppendBatch(call, batches) : calls.push_back(call);
    if (!layered) continue;
    // A run of batches drawn as one takes the layer of its last.
    const float layer = 1 - static_cast<float>(i + 1) * step;
    calls.back().layer = layer;
    if (call.occluder >= 0) {
      stamps.push_back({batches.Occluders()[call.occluder], layer + step / 2});
      lastCovering = calls.size() - 1;
    }
  }
  // From the last occluder on, nothing is covered: the depth test would only cost.
  for (size_t i = lastCovering; i < calls.size(); ++i) calls[i].layer.reset();
  if (lastCovering == firstCall) stamps.clear();
}

void Painter::AppendBatch(const Call& call, const DrawList& batches) {
  const Call* last = calls.empty() ? nullptr : &calls.back();
  const bool alike = last && last->batch && last->material == call.material &&
                     last->batch->texture == call.batch->texture && last->scissor == call.scissor;
  if (!alike) {
    Call& run = calls.emplace_back(call);
    run.first = static_cast<uint32_t>(batchIndices.size());
    run.count = 0;
  }
  calls.back().count += call.count;
  const auto first = batches.Indices().begin() + call.first;
  batchIndices.insert(batchIndices.end(), first, first + call.count);
}

void Painter::CutUnderOpaque(const View& view, const DrawList& batches, std::vector<Call>& sorted) {
  const auto isNoNearer = [](float farthest, const Extent& than) {
    return farthest <= than.nearest + 1e-4f * std::abs(than.nearest);
  };
  // Of the batches after the one at hand: where each covers the screen, and how far the farthest
  // of them reaches.
  std::vector<Extent> covers;
  float laterFarthest = std::numeric_limits<float>::lowest();
  std::vector<Vector3> points;
  const glm::ivec4 screen(0, 0, glm::ivec2(view.size));
  for (size_t i = sorted.size(); i-- > 0;) {
    Call& call = sorted[i];
    std::optional<Extent> extent;
    if (call.batch) {
      points.clear();
      const auto first = batches.Indices().begin() + call.first;
      for (auto index = first; index != first + call.count; ++index) {
        points.push_back(batches.Vertices()[*index].position);
      }
      extent = ExtentOf(view, points);
    }
    if (!extent) {
      covers.clear();
      laterFarthest = std::numeric_limits<float>::max();
      continue;
    }
    const auto& passes = call.material->GetShader()->passes;
    const bool writesDepth = std::ranges::any_of(passes, &ShaderPass::depthWrite);
    // Where a cover that is no nearer fails the depth test, so does this. What this writes of its
    // depth must not matter to the later ones.
    const bool mayCut = std::ranges::all_of(passes, &ShaderPass::depthTest) &&
                        (!writesDepth || isNoNearer(laterFarthest, *extent));
    glm::ivec4 shown = call.scissor.value_or(screen);
    shown = glm::ivec4(glm::max(glm::ivec2(shown), glm::ivec2(glm::floor(Vector2(extent->box)))),
                       glm::min(glm::ivec2(shown.z, shown.w),
                                glm::ivec2(glm::ceil(Vector2(extent->box.z, extent->box.w)))));
    const glm::ivec4 whole = shown;
    for (const Extent& cover : mayCut ? std::span(covers) : std::span<Extent>()) {
      if (!isNoNearer(cover.farthest, *extent)) continue;
      const glm::ivec4 hidden = PixelsWithin(cover.box);
      if (hidden.x <= shown.x && hidden.z >= shown.z) {
        if (hidden.y <= shown.y) shown.y = std::max(shown.y, hidden.w);
        if (hidden.w >= shown.w) shown.w = std::min(shown.w, hidden.y);
      }
      if (hidden.y <= shown.y && hidden.w >= shown.w) {
        if (hidden.x <= shown.x) shown.x = std::max(shown.x, hidden.z);
        if (hidden.z >= shown.z) shown.z = std::min(shown.z, hidden.x);
      }
    }
    if (shown.z <= shown.x || shown.w <= shown.y) {
      call.count = 0;
      continue;
    }
    if (shown != whole) call.scissor = shown;
    // An earlier batch fails the depth test against this one where this is nearer.
    if (writesDepth) {
      std::erase_if(covers,
                    [&](const Extent& cover) { return !isNoNearer(cover.farthest, *extent); });
    }
    laterFarthest = std::max(laterFarthest, extent->farthest);
    if (!call.batch->isOpaque) continue;
    if (std::optional<Extent> cover = CoverOf(view, *call.batch, points)) {
      const Vector4 within(whole);
      cover->box =
          Vector4(glm::max(Vector2(cover->box), Vector2(within)),
                  glm::min(Vector2(cover->box.z, cover->box.w), Vector2(within.z, within.w)));
      covers.push_back(*cover);
    }
  }
  std::erase_if(sorted, [](const Call& call) { return call.batch && call.count == 0; });
}

int Painter::TrianglesOf(const Call& call) {
  const size_t passes = call.material->GetShader()->passes.size();
  return static_cast<int>(call.mesh->subMesh->indexCount / 3 * call.count * passes);
}

size_t Painter::CallKey(const Call& call, const View& view) const {
  Hash hash;
  const Shader& shader = *call.material->GetShader();
  const Mesh& mesh = *call.mesh->mesh;
  // Using the driver's copies keeps them from being dropped as idle.
  hash.Add(&mesh.Gpu());
  hash.Add(std::pair(call.material, &shader));
  hash.Add(std::pair(call.mesh->subMesh, IsMirrored(*call.mesh) ? 1ull : 0ull));
  hash.Add(&instanceRows[call.first * 3], call.count * kInstanceBytes);
  for (size_t pass = 0; pass < shader.passes.size(); ++pass) {
    const GpuProgram& program = *shader.Gpu()[pass];
    hash.Add(&program);
    if (program.ReadsGameTime() && !StandsStillInTime(shader.passes[pass], *call.material)) {
      hash.Add(view.time.x);
    }
    if (program.ReadsRealTime()) hash.Add(view.time.y);
    for (const GpuProgram::Uniform& uniform : program.Uniforms()) {
      const auto [property, value] = ValueOf(uniform, shader.passes[pass], *call.material);
      if (uniform.type == GL_SAMPLER_2D) {
        const Texture& texture = property && property->texture ? *property->texture : white;
        hash.Add(std::pair(&texture, &texture.Gpu()));
      } else {
        hash.Add(value);
      }
    }
  }
  return hash.Value();
}

size_t Painter::ViewKey(const View& view) {
  Hash hash;
  ViewUniforms uniforms = UniformsOf(view);
  uniforms.time = Vector4(0);
  hash.Add(uniforms);
  hash.Add(view.clearColor.value_or(Color(-1)));
  for (const Vector4& covered : view.occluders) hash.Add(covered);
  hash.Add(Mesh::ChangeCount());
  return hash.Value();
}

void Painter::Begin(const GpuTarget& target, const View& view, const DrawList& batches,
                    bool clears) const {
  const ViewUniforms uniforms = UniformsOf(view);
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBuffer);
  glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
  batchGeometry.Upload(batches.Vertices(), batchIndices, GL_STREAM_DRAW);
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  glBufferData(GL_ARRAY_BUFFER, instanceRows.size() * sizeof(Vector4), instanceRows.data(),
               GL_STREAM_DRAW);

  target.Bind();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  const Color color = view.clearColor.value_or(Color(0));
  glClearColor(color.r, color.g, color.b, color.a);
  glDepthRangef(0, 1);
  if (clears) {
    glClear((view.clearColor ? GL_COLOR_BUFFER_BIT : 0) |
            (view.usesDepth || !stamps.empty() ? GL_DEPTH_BUFFER_BIT : 0));
    glEnable(GL_SCISSOR_TEST);
    // A camera's picture is covered by the whole overlay, so nothing of it shows there.
    if (view.usesDepth) {
      for (const Vector4& covered : view.occluders) SetDepthWithin(covered, 0);
    }
    for (const Stamp& stamp : stamps) SetDepthWithin(stamp.covered, stamp.depth);
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
  }
}

void Painter::Execute(const Call& call, const View& view, DrawCounts& counts) const {
  const Shader& shader = *call.material->GetShader();
  const uint32_t firstIndex = call.mesh ? call.mesh->subMesh->firstIndex : call.first;
  const uint32_t indexCount = call.mesh ? call.mesh->subMesh->indexCount : call.count;
  const uint32_t instances = call.mesh ? call.count : 1;
  const GpuGeometry& geometry = BindGeometry(call);
  SetScissor(call.scissor);
  for (size_t i = 0; i < shader.passes.size(); ++i) {
    const GpuProgram& program = *shader.Gpu()[i];
    if (!program.IsValid() || IsHidden(call, i)) continue;
    if (call.mesh && program.ReadsOutward()) call.mesh->mesh->Gpu().FeedOutward(*call.mesh->mesh);
    SetStates(shader.passes[i], BlendOf(call, shader.passes[i]), view.usesDepth,
              call.mesh && IsMirrored(*call.mesh), call.layer);
    SetUniforms(program, shader.passes[i], call);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, geometry.IndexType(),
                            geometry.IndexAt(firstIndex), instances);
    const int triangles = static_cast<int>(indexCount / 3 * instances);
    counts += {1, triangles};
    trianglesUnflushed += triangles;
    if (isFlushingOften && trianglesUnflushed >= kTrianglesPerFlush) Flush();
  }
  // The sky's flush is not counted as one of the frame's: it comes before most of its work.
  if (isFlushingOften && call.flushesAfter && trianglesUnflushed > 0) {
    glFlush();
    trianglesUnflushed = 0;
  }
}

void Painter::Flush() const {
  glFlush();
  trianglesUnflushed = 0;
  hasFlushed = true;
}

const GpuGeometry& Painter::BindGeometry(const Call& call) const {
  if (call.batch) {
    batchGeometry.Bind();
    glVertexAttrib3f(kNormal, 0, 1, 0);
    for (GLuint row = 0; row < 3; ++row) {
      glVertexAttrib4f(kModelRow + row, row == 0, row == 1, row == 2, 0);
    }
    return batchGeometry;
  }
  const GpuMesh& geometry = call.mesh->mesh->Gpu();
  geometry.Bind();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  for (GLuint row = 0; row < 3; ++row) {
    GpuGeometry::Feed(kModelRow + row, 4, kInstanceBytes,
                      call.first * kInstanceBytes + row * sizeof(Vector4));
  }
  return geometry;
}

void Painter::SetUniforms(const GpuProgram& program, const ShaderPass& pass,
                          const Call& call) const {
  program.Use();
  for (const GpuProgram::Uniform& uniform : program.Uniforms()) {
    const auto [property, value] = ValueOf(uniform, pass, *call.material);
    if (uniform.type == GL_SAMPLER_2D) {
      const Texture* texture = property ? property->texture.Get() : nullptr;
      if (call.batch && call.batch->texture && uniform.name == kMainTexture) {
        texture = call.batch->texture;
      }
      (texture ? *texture : white).Gpu().Bind(uniform.unit);
      continue;
    }
    uniform.type == GL_FLOAT ? glUniform1f(uniform.location, value.x)
                             : glUniform4fv(uniform.location, 1, &value.x);
  }
}

}  // namespace tg
