// Ground of 2 m cells for physics tests and benchmarks.
#pragma once

#include <functional>

#include "engine/physics/mesh_collider.h"

namespace tg {

// From x = -width / 2 to width / 2 and from z = 0 to length, at the height given for each (x, z).
inline std::shared_ptr<Mesh> MakeGroundMesh(int width, int length,
                                            const std::function<float(float, float)>& height) {
  constexpr int kCell = 2;
  const uint32_t columns = width / kCell + 1;
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  for (int z = 0; z <= length; z += kCell) {
    for (int x = -width / 2; x <= width / 2; x += kCell) {
      const uint32_t here = vertices.size();
      vertices.push_back({Vector3(x, height(x, z), z)});
      if (z == 0 || x == -width / 2) continue;
      const uint32_t behind = here - columns;
      indices.insert(indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
    }
  }
  auto mesh = std::make_shared<Mesh>();
  mesh->SetGeometry(std::move(vertices), std::move(indices));
  return mesh;
}

inline SceneObject* PlaceGround(const std::shared_ptr<Mesh>& mesh, const Vector3& position = {}) {
  SceneObject* ground = SceneObject::Create("Ground");
  ground->SetLayer(Layer::Ground);
  ground->SetPosition(position);
  ground->AddComponent<MeshCollider>()->SetMesh(mesh);
  return ground;
}

}  // namespace tg
