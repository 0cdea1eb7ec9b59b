// Turns a view's meshes and batches into draws, in the order that costs least and looks right.
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/gpu_resources.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/view.h"

namespace tg {

class Painter {
 public:
  // Needs the GL context, from its first use on.
  static Painter& Get();
  Painter();

  // The sky, solid meshes near to far and instanced, then decals, and all that is see-through.
  // With `keepsSolids`, the solid meshes that would be drawn exactly as in the last two frames are
  // copied from a kept target instead, and only those that move are drawn over them: a world that
  // stands still, as behind a paused run's page, or where only clouds drift. The target must not
  // be multisampled then.
  DrawCounts Paint(const GpuTarget& target, const View& view, std::span<const MeshDraw> meshes,
                   const DrawList& batches, bool keepsSolids = false);

  // Readies for the driver, without drawing them, the programs that the view would draw in each of
  // its states, as a speck each: for a camera hidden behind a cover, so that the first frames that
  // show it do not wait for the driver. What has been readied so is not readied again.
  void Foresee(const GpuTarget& target, const View& view, std::span<const MeshDraw> meshes,
               const DrawList& batches);
  // Drivers finish compiling only at the first draw, so this draws a speck with the shader.
  void WarmUp(const GpuTarget& target, const Shader& shader);
  // With `flushesOften`, as a software rasteriser wants, the frame is flushed every so many
  // triangles, or after a camera if not yet; its first flush comes after as many as every later
  // one.
  void StartFrame(bool flushesOften) {
    isFlushingOften = flushesOften;
    trianglesUnflushed = 0;
    hasFlushed = false;
  }
  using SideContext = Renderer::SideContext;
  // As Renderer::SetSideContexts: each paint first draws a speck with each of its programs in each
  // of its states on the side contexts.
  void SetSideContexts(std::vector<SideContext> newSideContexts,
                       std::function<void()> newMeanwhile = {});
  // Starts compiling those shaders' programs on the side contexts, if any, while this thread goes
  // on.
  void CompileAhead(std::span<const Shader* const> shaders) const;
  // The one that the painter draws plain batches with, besides the content's.
  const Shader& OwnShader() const { return *plainBatchMaterial.GetShader(); }

 private:
  // One draw: instances of a mesh, or a run of the batches' indices.
  struct Call {
    const Material* material = nullptr;
    const MeshDraw* mesh = nullptr;
    const Batch* batch = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
    int sortingOrder = 0;
    float depth = 0;
    int occluder = -1;  // of the overlay's batches, which of its occluders it is
    // Of the overlay, when an occluder comes after it: its place in the order, from 1 down to 0,
    // which the depth test compares with theirs.
    std::optional<float> layer;
    // Pixels: left, bottom, right, top; of a batch, its clip, less what a later opaque batch
    // covers.
    std::optional<glm::ivec4> scissor;
    uint32_t hiddenPasses = 0;  // of the sky, one bit a pass: its faces wholly out of sight
    bool flushesAfter = false;  // on a software rasteriser
  };
  // A batch that promises to cover its box wholly, such as a page's backdrop, draws the same
  // without blending, which then need not read what it covers.
  static ShaderPass::Blend BlendOf(const Call& call, const ShaderPass& pass) {
    const bool isWhollyOpaque = call.batch && call.batch->isOpaque && !call.batch->opaquePart;
    return isWhollyOpaque && pass.blend == ShaderPass::Blend::Alpha ? ShaderPass::Blend::Off
                                                                    : pass.blend;
  }
  static bool IsHidden(const Call& call, size_t pass) {
    return pass < 32 && (call.hiddenPasses >> pass & 1) != 0;
  }

  // A part of the screen whose depth is set before drawing.
  struct Stamp {
    Vector4 covered;  // pixels: left, bottom, right, top
    float depth;
  };

  // The colour and depth of those of a view's solid meshes that stood still, and what they were
  // drawn from: the view, and each call, by the keys of `ViewKey` and `CallKey`.
  struct KeptSolids {
    std::optional<GpuTarget> target;
    size_t view = 0;
    std::vector<size_t> calls;  // sorted
    DrawCounts counts;
    // Of the frame before.
    size_t lastFramesView = 0;
    std::vector<size_t> lastFramesCalls;  // sorted
  };

  // A program in the state of one of the calls, with what the driver compiles it for.
  struct Rehearsal {
    const GpuProgram* program;
    const ShaderPass* pass;
    ShaderPass::Blend blend;
    bool isBatch;
    bool isMirrored;
    bool usesDepth;
    std::optional<float> layer;
    std::vector<std::pair<int, const GpuTexture*>> textures;
  };
  void Plan(const View& view, std::span<const MeshDraw> meshes, const DrawList& batches);
  // Compiles the programs of the calls, and draws a speck with each in each state that they draw in
  // and that has not been drawn so yet: on the side contexts first if open, and here.
  void Rehearse(const GpuTarget& target, const View& view);
  // On the thread's context, the rehearsals of each program that `next` names, until it names none.
  void DrawRehearsals(const GpuTarget& target,
                      std::span<const std::span<const Rehearsal>> byProgram,
                      const std::function<std::optional<size_t>()>& next) const;
  std::vector<Rehearsal> NewRehearsals(const View& view);
  void PlanSolids(const View& view, std::span<const MeshDraw> meshes);
  void PlanSky(const View& view);
  void PlanTransparent(const View& view, std::span<const MeshDraw> meshes, const DrawList& batches);
  // Of a camera's batches, cuts from each what a later opaque one of them covers on the screen, if
  // that is no nearer and what is left is a rectangle, and leaves out those that are wholly
  // covered.
  static void CutUnderOpaque(const View& view, const DrawList& batches, std::vector<Call>& sorted);
  void AppendBatch(const Call& call, const DrawList& batches);
  uint32_t AddInstance(const Matrix4& transform);

  static void PrepareTextures(const View& view, std::span<const MeshDraw> meshes,
                              const DrawList& batches);
  // Draws the solid calls, from the kept target where it can, and keeps what stands still.
  DrawCounts PaintSolids(const GpuTarget& target, const View& view, const DrawList& batches);
  // Everything that a solid call reads of its own, and of the view all that the solid calls read
  // but the time, and so decides what they draw.
  size_t CallKey(const Call& call, const View& view) const;
  static size_t ViewKey(const View& view);
  // Of a call of meshes, in all its passes.
  static int TrianglesOf(const Call& call);
  void Begin(const GpuTarget& target, const View& view, const DrawList& batches,
             bool clears = true) const;
  void Execute(const Call& call, const View& view, DrawCounts& counts) const;
  void Flush() const;
  // Returns what it bound, whose index type the draw names.
  const GpuGeometry& BindGeometry(const Call& call) const;
  void SetUniforms(const GpuProgram& program, const ShaderPass& pass, const Call& call) const;

  // A software rasteriser shades nothing until it is flushed, and the frame would wait at its end
  // for all of it. Flushed every so many triangles, its threads shade what has been drawn while
  // this one works out the vertices of the rest: 1.5 ms of waiting where there were 4.5 in a run.
  // The sky, drawn first, is also flushed by itself.
  static constexpr int kTrianglesPerFlush = 8000;
  // Fewer still triangles than this are drawn again rather than copied.
  static constexpr int kTrianglesWorthKeeping = 1000;

  std::vector<Call> calls;
  size_t solidCalls = 0;  // with the sky before them; they come first
  // Where the overlay's opaque batches will cover what is drawn before them, which is not shaded.
  std::vector<Stamp> stamps;
  bool isFlushingOften = false;
  mutable int trianglesUnflushed = 0;
  mutable bool hasFlushed = false;  // in this frame
  KeptSolids kept;
  std::vector<SideContext> sideContexts;
  std::function<void()> meanwhile;
  std::set<std::vector<size_t>> rehearsed;
  std::vector<Vector4> instanceRows;
  std::vector<uint32_t> batchIndices;
  MeshDraw skyDraw;

  Mesh skyQuad;
  Material plainBatchMaterial;
  Texture white;
  GpuGeometry batchGeometry;
  GlName instanceBuffer{glGenBuffers, glDeleteBuffers};
  GlName viewBuffer{glGenBuffers, glDeleteBuffers};
};

}  // namespace tg
