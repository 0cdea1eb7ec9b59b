// Triangles in main memory: what renderers draw and mesh colliders collide with.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/gpu_copy.h"
#include "engine/render/material.h"

namespace tg {

class GpuMesh;
namespace physics {
class TriangleTree;
}

struct MeshVertex {
  Vector3 position{0};
  Vector3 normal{0, 1, 0};
  Vector2 uv{0};
  Color color{1};
  float glow = 0;     // 0 is lit by the scene, 1 shows the plain colour
  float outline = 1;  // a factor on the material's outline width
};

// How a mesh keeps a `MeshVertex`, laid out as the driver takes it, so that it is uploaded as it
// stands. Positions stay floats for precision over a chunk, and texture coordinates because the
// ground's read values above 500 as flags and the rest as metres. Colours are halves, not bytes:
// the ground keeps numbers there that go past 0..1 (its valley's tone) or want finer steps (its
// trail's half-width in tens of metres, which bytes would cut into steps of 4 cm). Halves put a
// falling flake's phase, kept in its red, a hair from where floats do.
struct StoredVertex {
  Vector3 position;
  Vector2 uv;
  std::array<uint16_t, 4> color;
  std::array<uint16_t, 2> glowAndOutline;
  uint32_t packedNormal;  // Ten bits for each part, -1..1.

  explicit StoredVertex(const MeshVertex& vertex);
  MeshVertex Unpacked() const;
  Vector3 Normal() const;
  void SetNormal(Vector3 normal);
};

// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
  Held<Material> material;  // used by a renderer that names none of its own
  bool isShadow = false;    // the soft patch under a model; always the last sub-mesh
  // Of its own vertices, where a mesh has several parts: a large mesh in pieces is left out of
  // sight a piece at a time.
  Bounds bounds;

  void Describe(Fields& fields);
};

// A mesh's indices, at 16 bits each where it has few enough vertices, as the driver keeps them too.
class MeshIndices {
 public:
  static constexpr size_t kNarrowVertexLimit = 65536;

  MeshIndices() = default;
  MeshIndices(std::vector<uint32_t> indices, size_t vertexCount);

  size_t size() const { return narrowed ? narrow.size() : wide.size(); }
  bool empty() const { return size() == 0; }
  uint32_t operator[](size_t i) const { return narrowed ? narrow[i] : wide[i]; }
  std::vector<uint32_t> Widened() const;

  // Only the one of the size in use holds the indices.
  bool IsNarrow() const { return narrowed; }
  const std::vector<uint16_t>& Narrow() const { return narrow; }
  const std::vector<uint32_t>& Wide() const { return wide; }

 private:
  bool narrowed = true;
  std::vector<uint16_t> narrow;
  std::vector<uint32_t> wide;
};

// A triangle (a, b, c) faces along cross(b - a, c - a), which is clockwise as seen from outside.
class Mesh : public Holdable {
 public:
  struct CombineEntry {
    const Mesh* mesh = nullptr;
    Matrix4 transform{1};
  };

  // Reads what the bake made of a model recipe (docs/models.md).
  void Describe(Fields& fields) override;

  // Without sub-meshes, all the indices form one.
  void SetGeometry(const std::vector<MeshVertex>& vertices, std::vector<uint32_t> indices,
                   std::vector<SubMesh> subMeshes = {});
  void SetGeometry(std::vector<StoredVertex> vertices, std::vector<uint32_t> indices,
                   std::vector<SubMesh> subMeshes = {});
  // Replaces the geometry by the transformed entries. Unless they are merged into one, there is a
  // sub-mesh for each distinct material of the entries; merged, their soft shadows are left out.
  void Combine(std::span<const CombineEntry> entries, bool mergeSubMeshes = true);

  const std::vector<StoredVertex>& Vertices() const { return Read().vertices; }
  const MeshIndices& Indices() const { return Read().indices; }
  // Keeps the vertices and indices of now alive for a reader of them in place, such as the
  // collision tree, even after the geometry is set anew.
  std::shared_ptr<const void> KeepGeometry() const {
    Read();
    return geometry;
  }
  const std::vector<SubMesh>& SubMeshes() const { return subMeshes; }
  const Bounds& GetBounds() const { return bounds; }

  // Uploaded on first use; for the renderer only.
  GpuMesh& Gpu() const;
  // How often the geometry of any mesh has been set, so that a kept drawing knows it is stale.
  static int ChangeCount() { return changeCount; }
  // Where the mesh's colliders keep what they share; emptied when the geometry changes.
  std::shared_ptr<const physics::TriangleTree>& CollisionTree() const { return collisionTree; }

  // A mesh of the bundles that has been neither found nor drawn since the last scene was left lets
  // go of its vertices and indices, which it reads again when it is next found or read.
  void OnFound() const override;
  static void OnSceneLeft() { ++scenesLeft; }
  static void LetGoOfUnwanted();

 private:
  struct Geometry {
    std::vector<StoredVertex> vertices;
    MeshIndices indices;
  };
  static const std::shared_ptr<const Geometry>& NoGeometry();
  static std::shared_ptr<const Geometry> MakeGeometry(std::vector<StoredVertex> vertices,
                                                      std::vector<uint32_t> indices);
  const Geometry& Read() const;
  void Want() const { wantedSince = scenesLeft; }

  mutable std::shared_ptr<const Geometry> geometry = NoGeometry();
  mutable bool isFound = false;
  mutable bool isLetGo = false;
  mutable int wantedSince = 0;
  static inline int scenesLeft = 0;
  std::vector<SubMesh> subMeshes;
  Bounds bounds;
  mutable GpuCopy gpu;
  static inline int changeCount = 0;
  mutable std::shared_ptr<const physics::TriangleTree> collisionTree;
};

}  // namespace tg
