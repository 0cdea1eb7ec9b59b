/*
 * Turns a mesh into a collision shape through a search tree that is built on first need and kept
 * by the mesh. Loading and SetMesh ask for the tree early, so MakeShape normally finds it ready.
 */
#include "engine/physics/mesh_collider.h"

#include <algorithm>

#include "engine/physics/internal/shape.h"

namespace tg {
namespace {

// Null for a mesh without solid triangles.
std::shared_ptr<const physics::TriangleTree> TreeOf(const Mesh* mesh) {
  if (!mesh) return nullptr;
  std::shared_ptr<const physics::TriangleTree>& tree = mesh->CollisionTree();
  if (tree) return tree;

  // The soft shadows are the last sub-meshes, and are not solid.
  const MeshIndices& indices = mesh->Indices();
  size_t solid = indices.size();
  for (const SubMesh& part : mesh->SubMeshes()) {
    // Assumes that nothing solid follows the first shadow: with 300 indices and a shadow from 240
    // on, 240 / 3 = 80 triangles remain.
    if (part.isShadow) solid = std::min<size_t>(solid, part.firstIndex);
  }
  if (solid < 3) return nullptr;
  const std::vector<StoredVertex>& vertices = mesh->Vertices();
  // The assignment goes through the reference into the mesh's own slot, which is how later
  // colliders find the tree.
  tree = std::make_shared<physics::TriangleTree>(physics::TriangleSource{
      .owner = mesh->KeepGeometry(),
      .firstPosition = &vertices.front().position,
      .positionStride = sizeof(StoredVertex),
      .positionCount = vertices.size(),
      .firstIndex = indices.IsNarrow() ? static_cast<const void*>(indices.Narrow().data())
                                       : indices.Wide().data(),
      .indexSize = indices.IsNarrow() ? sizeof(uint16_t) : sizeof(uint32_t),
      .triangleCount = solid / 3,
  });
  return tree;
}

}  // namespace

REGISTER_COMPONENT(MeshCollider);

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  FIELD(mesh);
  if (!Fields::IsBaking()) TreeOf(mesh);
}

void MeshCollider::SetMesh(Held<Mesh> newMesh) {
  mesh = std::move(newMesh);
  TreeOf(mesh);
  MarkChanged();
}

bool MeshCollider::MakeShape(physics::Shape& target) const {
  auto tree = TreeOf(mesh);
  // False tells the caller that there is no shape, and leaves the target untouched.
  if (!tree) return false;
  target.MakeMesh(std::move(tree));
  return true;
}

}  // namespace tg
