// Shows a mesh at its object's place.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace tg {

class MeshRenderer : public Component {
 public:
  int sortingOrder = 0;  // Among see-through meshes and batches.
  // Off, it leaves out the soft shadow that the model's recipe gave it.
  bool castsShadows = true;

  // The enabled ones, in no order.
  static const std::vector<MeshRenderer*>& All();

  const Mesh* GetMesh() const { return mesh; }
  void SetMesh(Held<Mesh> newMesh);

  // There is a material for each sub-mesh: the renderer's, or else the mesh's own.
  size_t MaterialCount() const;
  const Material* SharedMaterial(size_t index = 0) const;
  std::vector<const Material*> SharedMaterials() const;
  // For every sub-mesh but the soft shadow. Null goes back to the mesh's own.
  void SetSharedMaterial(Held<Material> material);
  // The last one also serves any further sub-meshes.
  void SetSharedMaterials(std::vector<Held<Material>> newMaterials);
  // Copies that belong to this renderer alone, made at the first call and used from then on.
  std::vector<Material*> Materials();
  Material* GetMaterial();

  Bounds WorldBounds() const;
  // Its centre, and in w a radius that holds it all.
  const Vector4& WorldSphere() const;
  void AddDraws(std::vector<MeshDraw>& draws) const;

  // `mesh`; `material` or `materials`; `sortingOrder`; `castsShadows`.
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnTransformChanged() override { isSphereStale = true; }

 private:
  Held<Mesh> mesh;
  std::vector<Held<Material>> materials;
  std::vector<std::shared_ptr<Material>> copies;
  size_t listIndex = 0;
  mutable Vector4 sphere{0};
  mutable bool isSphereStale = true;
};

}  // namespace tg
