// Makes a mesh's triangles solid, from both sides. It is for scenery: on a moving body it touches
// nothing. All the colliders of one mesh share one search tree.
#pragma once

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace tg {

class MeshCollider : public Collider {
 public:
  const Mesh* GetMesh() const { return mesh; }
  // Builds the mesh's tree if it has none, so that this does not fall into a later step.
  void SetMesh(Held<Mesh> newMesh);

  void Describe(Fields& fields) override;

 private:
  bool MakeShape(physics::Shape& shape) const override;

  Held<Mesh> mesh;
};

}  // namespace tg
