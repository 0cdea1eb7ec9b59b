/*
 * Builds the surface that a recipe describes and flattens it into the bytes of one vertex and one
 * index array, with a sub-mesh for each material. The corners are welded first, then the vertices
 * are darkened by casting rays at the surface's own facets. The shadow patch comes last, so that
 * it is neither darkened nor blocks any rays. An IndexedMesh carries the result from step to step.
 */
#include "bake/models/model.h"

#include <cstring>
#include <map>

#include "bake/models/noise.h"
#include "bake/models/ray_tree.h"
#include "bake/models/recipe.h"

namespace tg {
namespace {

constexpr std::string_view kShadowMaterial = "Shadow";
constexpr int kOcclusionDirections = 40;  // Over the whole ball; half of them are cast.
constexpr Color kOccludedTint{0.3f, 0.24f, 0.42f, 1};

struct IndexedMesh {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  Node subMeshes = Node::List();
};

// Reads the vertex as a row of floats, so MeshVertex may hold nothing else. Rounding to 1/4096
// welds corners that differ only by noise: 0.5 and 0.50001 both give 2048. All fields count, so
// corners with different normals stay apart and hard edges stay hard.
std::array<long, sizeof(MeshVertex) / sizeof(float)> WeldKey(const MeshVertex& vertex) {
  std::array<float, sizeof(MeshVertex) / sizeof(float)> floats;
  std::memcpy(floats.data(), &vertex, sizeof vertex);
  std::array<long, floats.size()> key{};
  std::ranges::transform(floats, key.begin(), [](float v) { return std::lround(v * 4096); });
  return key;
}

void AddSubMesh(IndexedMesh& mesh, const Surface& surface, const std::string& material) {
  const size_t first = mesh.indices.size();
  // Starts empty for each material, so sub-meshes never share a vertex.
  std::map<decltype(WeldKey({})), uint32_t> known;
  for (const Facet& facet : surface.facets) {
    if (facet.material != material) continue;
    for (const MeshVertex& vertex : facet.corners) {
      // For a known corner emplace keeps the earlier index, so the entry is right in both cases.
      const auto [entry, isNew] = known.emplace(WeldKey(vertex), mesh.vertices.size());
      if (isNew) mesh.vertices.push_back(vertex);
      mesh.indices.push_back(entry->second);
    }
  }
  Node& subMesh = mesh.subMeshes.items.emplace_back();
  // Counted in indices, not triangles: two triangles after 300 indices give first 300 and count 6.
  subMesh.Set("first", Node::Number(first));
  subMesh.Set("count", Node::Number(mesh.indices.size() - first));
  subMesh.Set("material", Node::Scalar(material));
  if (material == kShadowMaterial) subMesh.Set("isShadow", Node::Scalar("true"));
}

std::vector<std::string> MaterialsOf(const Surface& surface) {
  std::vector<std::string> materials;
  for (const Facet& facet : surface.facets) {
    if (std::ranges::count(materials, facet.material) == 0) materials.push_back(facet.material);
  }
  return materials;
}

// Darkens and cools the vertices that little of the sky can reach.
void Occlude(IndexedMesh& mesh, const Surface& surface, float strength, bool standsOnGround) {
  std::vector<const Facet*> blockers;
  for (const Facet& facet : surface.facets) {
    // Facets that are see-through or have no outline let the sky pass. Only the first corner is
    // asked.
    if (facet.corners[0].outline > 0 && facet.corners[0].color.a == 1) blockers.push_back(&facet);
  }
  const RayTree tree(blockers);
  // A share of the model's diagonal, so that large and small models are shaded alike.
  const float reach = glm::length(surface.GetBounds().Size()) * 0.14f;
  for (MeshVertex& vertex : mesh.vertices) {
    // Starts a little off the surface, or rays would hit the very facet they leave from.
    const Vector3 origin = vertex.position + vertex.normal * (reach * 0.04f);
    // `all` starts just above zero to keep the division below defined.
    float blocked = 0, all = 1e-6f;
    for (int i = 0; i < kOcclusionDirections; ++i) {
      const Vector3 direction = EvenDirection(i, kOcclusionDirections);
      const float weight = glm::dot(direction, vertex.normal);
      if (weight < 0.1f) continue;
      const auto hit = tree.Cast(origin, direction, reach);
      float distance = hit ? hit->distance : reach;
      if (standsOnGround && direction.y < 0) {
        // The ground is the plane at y = 0. From a height of 0.2, a ray with direction.y at -0.5
        // meets it after 0.4.
        distance = std::min(distance, std::max(origin.y, 0.0f) / -direction.y);
      }
      all += weight;
      // Near hits count more: one at a quarter of the reach blocks 0.75 of the weight, a miss
      // nothing.
      blocked += weight * (1 - distance / reach);
    }
    // Capped, or a corner that is buried in another part would darken its whole face.
    const float shade = std::min(blocked / all, 0.6f) * strength * (1 - vertex.glow);
    vertex.color *= Lerp(kWhite, kOccludedTint, shade);
  }
}

Surface ShadowPatch(Vector2 radii) {
  Surface patch;
  patch.AddTriangle({-1, 0, -1}, {-1, 0, 1}, {1, 0, 1});
  patch.AddTriangle({-1, 0, -1}, {1, 0, 1}, {1, 0, -1});
  for (Facet& facet : patch.facets) facet.material = kShadowMaterial;
  // Set before the scaling, while positions run from -1 to 1, so the texture spans 0 to 1 whatever
  // the radii.
  patch.ForEachCorner([](Corner& c) { c.uv = Vector2(c.position.x, c.position.z) / 2.0f + 0.5f; });
  return patch.Transformed(Compose(Vector3(0), {}, {radii.x, 1, radii.y}));
}

// Copies the raw memory, so whoever reads the bytes needs the same layout of T.
template <class T>
Node BytesOf(const std::vector<T>& values) {
  return Node::Scalar({reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)});
}

}  // namespace

Node BakeModel(const Node& recipe) {
  Fields fields(recipe);
  float occlusion = 0.6f;
  std::optional<Vector2> shadow;
  FIELD(occlusion);
  FIELD(shadow);
  // Reads its own keys from the same fields, so unknown ones can be refused only afterwards.
  const Surface surface = BuildPart(fields, {}, {});
  fields.RefuseUnknownKeys();

  IndexedMesh mesh;
  for (const std::string& material : MaterialsOf(surface)) AddSubMesh(mesh, surface, material);
  // A recipe with a shadow is taken to stand on the ground, which then blocks light from below.
  if (occlusion > 0) Occlude(mesh, surface, occlusion, shadow.has_value());
  if (shadow) AddSubMesh(mesh, ShadowPatch(*shadow), std::string(kShadowMaterial));

  Node baked;
  baked.Set("vertices", BytesOf(mesh.vertices));
  baked.Set("indices", BytesOf(mesh.indices));
  baked.Set("subMeshes", std::move(mesh.subMeshes));
  return baked;
}

}  // namespace tg
