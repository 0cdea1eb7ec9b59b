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
  std::span<const uint32_t> solid = mesh->Indices();
  for (const SubMesh& part : mesh->SubMeshes()) {
    if (part.isShadow) solid = solid.first(std::min<size_t>(solid.size(), part.firstIndex));
  }
  if (solid.empty()) return nullptr;
  const std::vector<MeshVertex>& vertices = mesh->Vertices();
  tree = std::make_shared<physics::TriangleTree>(physics::TriangleSource{
      .owner = mesh->KeepGeometry(),
      .firstPosition = &vertices.front().position,
      .positionStride = sizeof(MeshVertex),
      .positionCount = vertices.size(),
      .indices = solid,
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
  if (!tree) return false;
  target.MakeMesh(std::move(tree));
  return true;
}

}  // namespace tg
