#include "engine/physics/mesh_collider.h"

#include "engine/physics/internal/shape.h"

namespace tg {
namespace {

// Null for a mesh without solid triangles.
std::shared_ptr<const physics::TriangleTree> TreeOf(const Mesh* mesh) {
  if (!mesh) return nullptr;
  std::shared_ptr<const physics::TriangleTree>& tree = mesh->CollisionTree();
  if (tree) return tree;

  std::vector<uint32_t> indices = mesh->Indices();
  for (const SubMesh& part : mesh->SubMeshes()) {
    if (part.isShadow) indices.resize(part.firstIndex);
  }
  if (indices.empty()) return nullptr;
  std::vector<Vector3> positions;
  positions.reserve(mesh->Vertices().size());
  for (const MeshVertex& vertex : mesh->Vertices()) positions.push_back(vertex.position);
  tree = std::make_shared<physics::TriangleTree>(std::move(positions), std::move(indices));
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
