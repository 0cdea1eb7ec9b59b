// A fixed ring of ready-made copies of one template, handed out in turn and never given back.
// A pool ends with its scene.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class ObjectPool : public Component {
 public:
  // `poolSize` counts only when the pool is made.
  static ObjectPool* GetObjectPool(const Template* baseObject, int poolSize);
  // The next copy, active, wherever its last use left it.
  SceneObject* GetObject();
  void DestroyPool();

 private:
  static ObjectPool* MakeNewPool(const Template* baseObject, int poolSize);
  void CreateCopies();
  SceneObject* CreateCopy();

  const Template* baseObject = nullptr;
  int poolSize = 0;
  std::vector<Ref<SceneObject>> objectArray;
  int targetObjectIndex = 0;
};

}  // namespace tg
