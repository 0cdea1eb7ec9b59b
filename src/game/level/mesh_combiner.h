// A tool that merges the visible meshes below an object into one mesh for each material.
#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace tg {

class Mesh;

class MeshCombiner {
 public:
  static constexpr size_t VERTEX_LIMIT = 65536;

  struct CombinedMesh {
    std::shared_ptr<Mesh> createdMesh;
    Ref<SceneObject> attachedObject;
  };

  // Objects tagged "DontCombine" keep their own. The engine treats moving and still meshes alike,
  // so `isStatic` changes nothing.
  static void CombineChildMeshes(SceneObject& target, bool isStatic);
  // Leaves plain meshes where splines built them.
  static void ClearSplines(SceneObject& target);

  // A new entry with an empty mesh, valid until the next call. Entries without an object go.
  static CombinedMesh& GetCombinedMeshReference();
  static size_t CreatedMeshCount() { return createdMeshes.size(); }
  static void ClearMeshCache() { createdMeshes.clear(); }
  // From then on the cache is cleared whenever the scene changes.
  static void Initialize();

 private:
  static inline bool initialized = false;
  static inline std::vector<CombinedMesh> createdMeshes;
};

}  // namespace tg
