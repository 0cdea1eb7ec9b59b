/*
 * Replaces the separate meshes below an object with merged ones, grouped by material and kept
 * under a vertex limit. Splines are first turned into plain meshes, so that their output is merged
 * too; then the renderers are gathered into groups and removed, and each group becomes a new child
 * object. The merged meshes are also listed in a static cache, which drops entries whose object is
 * gone.
 */
#include "game/level/mesh_combiner.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/spline_users.h"
#include "engine/scene/scenes.h"

namespace tg {
namespace {

struct CombineGroup {
  Held<Material> material;
  std::vector<Mesh::CombineEntry> instances;
  size_t vertices = 0;
};

bool CanCombine(const MeshRenderer& renderer) {
  return renderer.IsActiveAndEnabled() && renderer.GetMesh() && renderer.SharedMaterial() &&
         renderer.Object()->Tag() != "DontCombine";
}

void AddToGroups(const MeshRenderer& renderer, std::vector<CombineGroup>& groups) {
  const size_t vertices = renderer.GetMesh()->Vertices().size();
  auto group = std::ranges::find_if(groups, [&](const CombineGroup& candidate) {
    // A group of 60,000 vertices takes a mesh of 5,000 but not one of 6,000, which opens another
    // group of the same material. A mesh over the limit by itself still gets a group.
    return candidate.material == renderer.SharedMaterial() &&
           candidate.vertices + vertices < MeshCombiner::VERTEX_LIMIT;
  });
  if (group == groups.end()) group = groups.insert(group, {renderer.SharedMaterial(), {}});
  group->instances.push_back({renderer.GetMesh(), renderer.Object()->WorldMatrix()});
  group->vertices += vertices;
}

}  // namespace

void MeshCombiner::Initialize() {
  initialized = true;
  Scenes::OnActiveSceneChanged.AddUnique(&MeshCombiner::ClearMeshCache);
}

MeshCombiner::CombinedMesh& MeshCombiner::GetCombinedMeshReference() {
  std::erase_if(createdMeshes, [](const CombinedMesh& entry) { return !entry.attachedObject; });
  createdMeshes.push_back({std::make_shared<Mesh>(), {}});
  return createdMeshes.back();
}

void MeshCombiner::ClearSplines(SceneObject& target) {
  const std::vector<Spline*> splines = target.GetComponentsInChildren<Spline>();
  // Splines are rebuilt before their users and removed after them, because the users build from
  // them.
  for (Spline* spline : splines) spline->Rebuild();
  for (SplineUser* user : target.GetComponentsInChildren<SplineUser>()) {
    user->Rebuild();
    // The collider must follow the fresh mesh, and this is the last chance before the component
    // goes.
    if (dynamic_cast<PathMeshGenerator*>(user)) user->UpdateCollider();
    user->Remove();
  }
  for (Spline* spline : splines) spline->Remove();
}

void MeshCombiner::CombineChildMeshes(SceneObject& target, bool /*isStatic*/) {
  if (!initialized) Initialize();
  ClearSplines(target);
  std::vector<CombineGroup> groups;
  for (MeshRenderer* renderer : target.GetComponentsInChildren<MeshRenderer>()) {
    if (!CanCombine(*renderer)) continue;
    AddToGroups(*renderer, groups);
    // The group already holds the mesh and its matrix. A renderer left here would draw the mesh a
    // second time.
    renderer->Remove();
  }
  for (const CombineGroup& group : groups) {
    SceneObject* object = SceneObject::Create(group.material->Name() + " Generated Mesh");
    object->SetParent(&target);
    CombinedMesh& combined = GetCombinedMeshReference();
    combined.createdMesh->Combine(group.instances);
    // Set before the next group asks for an entry, as that call erases entries without an object.
    combined.attachedObject = object;
    auto* renderer = object->AddComponent<MeshRenderer>();
    renderer->SetMesh(combined.createdMesh);
    renderer->SetSharedMaterial(group.material);
  }
}

}  // namespace tg
