// How the interface, text and particles hand their triangles to the renderer, afresh each frame.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/math.h"

namespace tg {

class Camera;
class Material;
class Shader;
class Texture;

// In a shader: aPosition, aUv, aColor and aExtra.
struct BatchVertex {
  Vector3 position{0};
  Vector2 uv{0};  // (0, 0) is the texture's bottom left
  Color color{1};
  Vector4 extra{0};
};

// The triangles are copied at submission; the material and texture must last until the frame ends.
// Batches are drawn after all solid meshes and, for a camera, are hidden by those in front of them.
struct Batch {
  std::span<const BatchVertex> vertices;
  std::span<const uint32_t> indices;   // empty: every four vertices go round a quad
  Matrix4 transform{1};                // to the world, or to screen pixels for the overlay
  const Material* material = nullptr;  // none: texture times colour, alpha-blended, and left out
                                       // if wholly see-through
  const Texture* texture = nullptr;    // takes the place of the material's "_MainTex"
  std::optional<Vector4> clip;         // screen pixels: left, bottom, right, top
  bool isOpaque = false;               // a promise: nothing shows through its bounding box
  std::optional<Rect> opaquePart;      // if set, the promise holds only there (before `transform`)
  // Lower orders are drawn first; within one, far sort points first, then in order of submission.
  // Give all batches of a canvas the same sort point, and they keep their order.
  int sortingOrder = 0;
  Vector3 sortPoint{0};
};

// The batches of one camera or of the overlay. Neighbours that are alike become one draw.
class DrawList {
 public:
  struct Entry {
    Batch batch;  // without its spans
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    int occluder = -1;  // which of `Occluders()` the batch covers, if any
  };

  // A list for a frame in a running game may leave pictures that are not yet painted for later
  // frames, where their sources can wait for them unseen; one for a still picture may not.
  explicit DrawList(const Camera* camera, bool picturesMayWait = false)
      : camera(camera), picturesMayWait(picturesMayWait) {}

  // None for the overlay, which is drawn last and whose units are pixels from the bottom left.
  const Camera* GetCamera() const { return camera; }
  bool PicturesMayWait() const { return picturesMayWait; }
  void Add(const Batch& batch);
  // Whether an opaque batch of the overlay fills the screen, so that no camera need draw.
  bool HidesCameras() const { return hidesCameras; }
  // Screen pixels (left, bottom, right, top) that opaque batches of the overlay cover, where no
  // camera need shade.
  const std::vector<Vector4>& Occluders() const { return occluders; }
  // The shaders of the overlay's batches that were dropped as out of sight.
  const std::vector<const Shader*>& UnseenShaders() const { return unseenShaders; }

  const std::vector<Entry>& Entries() const { return entries; }
  const std::vector<BatchVertex>& Vertices() const { return vertices; }
  const std::vector<uint32_t>& Indices() const { return indices; }

 private:
  const Camera* camera;
  bool picturesMayWait;
  bool hidesCameras = false;
  std::vector<Vector4> occluders;
  std::vector<const Shader*> unseenShaders;
  std::vector<Entry> entries;
  std::vector<BatchVertex> vertices;
  std::vector<uint32_t> indices;
};

// Anything that submits batches. While it is drawing, it is asked once for each enabled camera and
// once for the overlay in every frame that is drawn. It answers only where it belongs: in the
// world, when `list.GetCamera() && list.GetCamera()->Sees(layer)`.
class DrawSource {
 public:
  DrawSource() = default;
  DrawSource(const DrawSource&) = delete;
  DrawSource& operator=(const DrawSource&) = delete;
  virtual ~DrawSource() { SetDrawing(false); }

  virtual void Draw(DrawList& list) = 0;

  // Those that are drawing, in the order in which they began.
  static const std::vector<DrawSource*>& All();

 protected:
  void SetDrawing(bool on);

 private:
  bool drawing = false;
};

}  // namespace tg
