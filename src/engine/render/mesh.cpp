/*
 * Packs vertices and indices into a shared, constant geometry and works out bounds from it. New
 * geometry goes through the SetGeometry() that takes stored vertices, which also discards the
 * driver's copy and the collision tree. Readers reach the geometry through Read(), which fetches
 * it from the bundle again if LetGoOfUnwanted() has dropped it. Finding or drawing a mesh marks it
 * as wanted, which prevents that until another scene is left.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <glm/gtc/packing.hpp>

#include "engine/assets/asset_bundle.h"
#include "engine/base/log.h"
#include "engine/render/gl/gpu_resources.h"

namespace tg {

namespace {

// Takes the bytes as they lie, so T must be plainly copyable and laid out as in the bundle. Bytes
// at the end that fill no whole element are dropped: ten bytes give two 32-bit indices.
template <class T>
std::vector<T> ReadArray(Fields& fields, std::string_view key) {
  std::string bytes;
  fields.Require(key, bytes);
  std::vector<T> values(bytes.size() / sizeof(T));
  std::copy_n(bytes.data(), values.size() * sizeof(T), reinterpret_cast<char*>(values.data()));
  return values;
}

// The meshes of the bundles that have been found, which may let go of their geometry.
std::vector<const Mesh*>& FoundMeshes() {
  static std::vector<const Mesh*> found;
  return found;
}

}  // namespace

REGISTER_ASSET(Mesh);

// 12 + 8 + 8 + 4 + 4 bytes, with no padding between or after the fields.
static_assert(sizeof(StoredVertex) == 36);

StoredVertex::StoredVertex(const MeshVertex& vertex) : position(vertex.position), uv(vertex.uv) {
  SetNormal(vertex.normal);
  for (int i = 0; i < 4; ++i) color[i] = glm::packHalf1x16(vertex.color[i]);
  glowAndOutline = {glm::packHalf1x16(vertex.glow), glm::packHalf1x16(vertex.outline)};
}

MeshVertex StoredVertex::Unpacked() const {
  MeshVertex vertex{.position = position, .normal = Normal(), .uv = uv};
  for (int i = 0; i < 4; ++i) vertex.color[i] = glm::unpackHalf1x16(color[i]);
  vertex.glow = glm::unpackHalf1x16(glowAndOutline[0]);
  vertex.outline = glm::unpackHalf1x16(glowAndOutline[1]);
  return vertex;
}

Vector3 StoredVertex::Normal() const { return Vector3(glm::unpackSnorm3x10_1x2(packedNormal)); }

void StoredVertex::SetNormal(Vector3 normal) {
  packedNormal = glm::packSnorm3x10_1x2(Vector4(normal, 0));
}

MeshIndices::MeshIndices(std::vector<uint32_t> indices, size_t vertexCount)
    : narrowed(vertexCount <= kNarrowVertexLimit) {
  // The highest index into 65536 vertices is 65535, which just fits 16 bits.
  if (narrowed) {
    narrow.assign(indices.begin(), indices.end());
  } else {
    wide = std::move(indices);
  }
}

std::vector<uint32_t> MeshIndices::Widened() const {
  return narrowed ? std::vector<uint32_t>(narrow.begin(), narrow.end()) : wide;
}

void SubMesh::Describe(Fields& fields) {
  int first = 0, count = 0;
  FIELD(first);
  FIELD(count);
  FIELD(material);
  FIELD(isShadow);
  firstIndex = first;
  indexCount = count;
}

void Mesh::Describe(Fields& fields) {
  FIELD(subMeshes);
  SetGeometry(ReadArray<MeshVertex>(fields, "vertices"), ReadArray<uint32_t>(fields, "indices"),
              subMeshes);
}

const std::shared_ptr<const Mesh::Geometry>& Mesh::NoGeometry() {
  static const std::shared_ptr<const Geometry> none = std::make_shared<Geometry>();
  return none;
}

void Mesh::SetGeometry(const std::vector<MeshVertex>& newVertices, std::vector<uint32_t> newIndices,
                       std::vector<SubMesh> newSubMeshes) {
  SetGeometry(std::vector<StoredVertex>(newVertices.begin(), newVertices.end()),
              std::move(newIndices), std::move(newSubMeshes));
}

std::shared_ptr<const Mesh::Geometry> Mesh::MakeGeometry(std::vector<StoredVertex> vertices,
                                                         std::vector<uint32_t> indices) {
  auto made = std::make_shared<Geometry>(Geometry{std::move(vertices), {}});
  // Geometry built a vertex at a time would otherwise keep up to as much room again.
  made->vertices.shrink_to_fit();
  // Counts the vertices where they are now, as the parameter has been moved from.
  made->indices = MeshIndices(std::move(indices), made->vertices.size());
  return made;
}

void Mesh::SetGeometry(std::vector<StoredVertex> newVertices, std::vector<uint32_t> newIndices,
                       std::vector<SubMesh> newSubMeshes) {
  geometry = MakeGeometry(std::move(newVertices), std::move(newIndices));
  // Has to come before Indices() below, or Read() would put the bundle's geometry in place of the
  // new one.
  isLetGo = false;
  subMeshes = std::move(newSubMeshes);
  if (subMeshes.empty()) subMeshes.push_back({0, static_cast<uint32_t>(Indices().size()), {}});
  bounds = {};
  for (const StoredVertex& vertex : Vertices()) bounds.Include(vertex.position);
  for (SubMesh& part : subMeshes) {
    part.bounds = {};
    // A lone part takes the whole mesh's bounds and skips the walk over its indices.
    if (subMeshes.size() == 1) part.bounds = bounds;
    // A damaged bundle may name indices or vertices that are not there.
    const size_t end =
        std::min<size_t>(size_t{part.firstIndex} + part.indexCount, Indices().size());
    for (size_t i = part.firstIndex; subMeshes.size() > 1 && i < end; ++i) {
      if (Indices()[i] < Vertices().size()) part.bounds.Include(Vertices()[Indices()[i]].position);
    }
  }
  ++changeCount;
  gpu.Reset();
  collisionTree.reset();
}

void Mesh::Combine(std::span<const CombineEntry> entries, bool mergeSubMeshes) {
  struct Group {
    const Material* material;
    bool isShadow;
    std::vector<uint32_t> indices;
  };
  std::vector<Group> groups;
  std::vector<StoredVertex> allVertices;
  for (const auto& [mesh, transform] : entries) {
    if (!mesh) continue;
    const auto base = static_cast<uint32_t>(allVertices.size());
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(transform)));
    for (StoredVertex vertex : mesh->Vertices()) {
      vertex.position = transform * Vector4(vertex.position, 1);
      vertex.SetNormal(glm::normalize(turnNormal * vertex.Normal()));
      allVertices.push_back(vertex);
    }
    // A mirroring transform turns triangles inside out, so a part's indices are added back to
    // front: 0, 1, 2, 3, 4, 5 becomes 5, 4, 3, 2, 1, 0, which flips both triangles. The inverse
    // transpose has a determinant of the same sign as the transform's.
    const bool mirrors = glm::determinant(turnNormal) < 0;
    for (const SubMesh& part : mesh->subMeshes) {
      if (mergeSubMeshes && part.isShadow) continue;
      // Merged, everything lands in the first group, so the first part that is no shadow gives the
      // material for all.
      auto group = mergeSubMeshes
                       ? groups.begin()
                       : std::ranges::find(groups, part.material.Get(), &Group::material);
      if (group == groups.end()) group = groups.insert(group, {part.material, part.isShadow, {}});
      for (uint32_t i = 0; i < part.indexCount; ++i) {
        const uint32_t from = mirrors ? part.indexCount - 1 - i : i;
        group->indices.push_back(base + mesh->Indices()[part.firstIndex + from]);
      }
    }
  }
  // False sorts before true, which puts shadows last; being stable, the sort leaves the other
  // groups in order of first use.
  std::ranges::stable_sort(groups, {}, &Group::isShadow);
  std::vector<uint32_t> allIndices;
  std::vector<SubMesh> parts;
  for (const Group& group : groups) {
    parts.push_back({static_cast<uint32_t>(allIndices.size()),
                     static_cast<uint32_t>(group.indices.size()), group.material, group.isShadow});
    allIndices.insert(allIndices.end(), group.indices.begin(), group.indices.end());
  }
  // Nothing of this mesh is replaced before here, so it may be among its own entries.
  SetGeometry(std::move(allVertices), std::move(allIndices), std::move(parts));
}

GpuMesh& Mesh::Gpu() const {
  Want();
  // Null before the first upload and also after DropIdle() has freed the copy.
  if (!gpu.Use<GpuMesh>()) gpu.Set(std::make_shared<GpuMesh>(*this));
  return *gpu.Use<GpuMesh>();
}

void Mesh::OnFound() const {
  // Listed once, however often it is found. The list holds bare pointers and nothing takes them
  // off, so a found mesh has to last.
  if (!isFound) FoundMeshes().push_back(this);
  isFound = true;
  Want();
  // Read while the scene loads rather than at its first draw in play.
  Read();
}

// A mesh last wanted at a count of 3 is let go once the count is 4, unless it was found or drawn
// since. Sub-meshes and bounds stay, so they can be asked for without reading the bundle.
void Mesh::LetGoOfUnwanted() {
  for (const Mesh* mesh : FoundMeshes()) {
    // A collider's tree reads the geometry in place, which stays while the tree does.
    if (mesh->wantedSince == scenesLeft || mesh->isLetGo || mesh->collisionTree) continue;
    mesh->geometry = NoGeometry();
    mesh->isLetGo = true;
  }
}

const Mesh::Geometry& Mesh::Read() const {
  if (!isLetGo) return *geometry;
  // Cleared before reading, so that a failed read is not repeated at each call; the empty geometry
  // then stands until the mesh is let go again or set.
  isLetGo = false;
  if (std::optional<Node> source = AssetBundle::ReadAgain(AssetFilter::Of<Mesh>(), Name())) {
    Fields fields(*source);
    const std::vector<MeshVertex> vertices = ReadArray<MeshVertex>(fields, "vertices");
    geometry =
        MakeGeometry({vertices.begin(), vertices.end()}, ReadArray<uint32_t>(fields, "indices"));
  } else {
    LogError("The mesh {} could not be read again from its bundle; it is drawn empty.", Name());
  }
  return *geometry;
}

}  // namespace tg
