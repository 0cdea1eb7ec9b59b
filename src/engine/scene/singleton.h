// The single instance that a manager or an access point keeps of itself.
#pragma once

#include "engine/scene/component.h"

namespace tg {

// class Foo : public Component, public Singleton<Foo>
template <class T>
class Singleton {
 public:
  // Empty while there is none.
  static inline Ref<T> instance;

 protected:
  // For OnCreated: the first copy becomes the instance. False for a later copy.
  bool ClaimInstance() {
    if (!instance) instance = static_cast<T*>(this);
    return instance.Get() == static_cast<T*>(this);
  }

  // The instance, made on a new object of that name if there is none.
  static T* EnsureInstance(const char* objectName) {
    if (!instance) instance = SceneObject::Create(objectName)->AddComponent<T>();
    return instance;
  }
  // Likewise, and the new object outlives scene loads.
  static T* EnsureKeptInstance(const char* objectName) {
    if (!instance) EnsureInstance(objectName)->Object()->KeepAcrossScenes();
    return instance;
  }
};

}  // namespace tg
