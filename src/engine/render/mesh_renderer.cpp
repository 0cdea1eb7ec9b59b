/*
 * Turns an enabled renderer's mesh into draws, at most one for each sub-mesh. A part's material
 * comes from the renderer's list, then from the mesh, then from a shared default; Materials()
 * replaces that list by private copies, so that later draws show changes made to them. The world
 * sphere is worked out on demand and kept until SetMesh() or a moved transform marks it stale.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/base/lasting.h"

namespace tg {
namespace {

Lasting<std::vector<MeshRenderer*>> enabledRenderers;

const Material* DefaultMaterial() {
  static const Material* const material = Assets::Find<Material>("Toon");
  return material;
}

}  // namespace

REGISTER_COMPONENT(MeshRenderer);

const std::vector<MeshRenderer*>& MeshRenderer::All() { return *enabledRenderers; }

void MeshRenderer::SetMesh(Held<Mesh> newMesh) {
  mesh = std::move(newMesh);
  isSphereStale = true;
}

size_t MeshRenderer::MaterialCount() const {
  if (!mesh) return materials.size();
  return std::ranges::count(mesh->SubMeshes(), false, &SubMesh::isShadow);
}

const Material* MeshRenderer::SharedMaterial(size_t index) const {
  const Material* chosen = nullptr;
  // Past the end the last one serves: of two materials, index 3 takes the second. A null entry
  // falls through to the mesh's own.
  if (!materials.empty()) chosen = materials[std::min(index, materials.size() - 1)];
  if (!chosen && mesh && index < mesh->SubMeshes().size()) {
    chosen = mesh->SubMeshes()[index].material;
  }
  return chosen ? chosen : DefaultMaterial();
}

std::vector<const Material*> MeshRenderer::SharedMaterials() const {
  std::vector<const Material*> all;
  for (size_t i = 0; i < MaterialCount(); ++i) all.push_back(SharedMaterial(i));
  return all;
}

void MeshRenderer::SetSharedMaterial(Held<Material> material) {
  SetSharedMaterials({std::move(material)});
}

void MeshRenderer::SetSharedMaterials(std::vector<Held<Material>> newMaterials) {
  materials = std::move(newMaterials);
  copies.clear();
}

std::vector<Material*> MeshRenderer::Materials() {
  if (copies.empty()) {
    for (const Material* shared : SharedMaterials()) {
      if (shared) copies.push_back(shared->Copy());
    }
    // Points the list at the copies, so that SharedMaterial() and AddDraws() use them from now on.
    materials.assign(copies.begin(), copies.end());
  }
  std::vector<Material*> all;
  for (const auto& copy : copies) all.push_back(copy.get());
  return all;
}

Material* MeshRenderer::GetMaterial() {
  const std::vector<Material*> all = Materials();
  return all.empty() ? nullptr : all.front();
}

Bounds MeshRenderer::WorldBounds() const {
  if (!mesh || mesh->GetBounds().IsEmpty()) return {};
  return mesh->GetBounds().Transformed(Object()->WorldMatrix());
}

const Vector4& MeshRenderer::WorldSphere() const {
  if (isSphereStale) {
    const Bounds box = WorldBounds();
    // Half the diagonal reaches the box's corners: 2 by 2 by 1 has a diagonal of 3, so a radius of
    // 1.5.
    sphere = box.IsEmpty() ? Vector4(0) : Vector4(box.Center(), glm::length(box.Size()) / 2);
    isSphereStale = false;
  }
  return sphere;
}

void MeshRenderer::AddDraws(std::vector<MeshDraw>& draws) const {
  if (!mesh) return;
  for (size_t i = 0; i < mesh->SubMeshes().size(); ++i) {
    const SubMesh& part = mesh->SubMeshes()[i];
    // Index i suits SharedMaterial() because the shadow comes last. A shadow is drawn with its own
    // material or left out; the default does not step in.
    const Material* material = part.isShadow ? part.material.Get() : SharedMaterial(i);
    if (!material || (part.isShadow && !castsShadows)) continue;
    draws.push_back({mesh, &part, material, Object()->WorldMatrix(), WorldSphere(), sortingOrder});
  }
}

void MeshRenderer::Describe(Fields& fields) {
  FIELD(mesh);
  fields.Add("material", materials);
  FIELD(materials);
  FIELD(sortingOrder);
  FIELD(castsShadows);
}

void MeshRenderer::OnEnabled() {
  listIndex = enabledRenderers->size();
  enabledRenderers->push_back(this);
}

// Moves the last renderer into the gap, so that nothing is searched for: of A, B, C, disabling A
// leaves C, B, with C at index 0. The last one itself is just taken off.
void MeshRenderer::OnDisabled() {
  MeshRenderer* last = enabledRenderers->back();
  (*enabledRenderers)[listIndex] = last;
  last->listIndex = listIndex;
  enabledRenderers->pop_back();
}

}  // namespace tg
