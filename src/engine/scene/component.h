// A piece of behaviour on a scene object, and the calls that the engine makes on it.
// This header brings in all that writing a component needs.
#pragma once

#include "engine/assets/fields.h"
#include "engine/base/event.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace tg {

class Collider;
struct Collision;

class Component : public Tracked {
 public:
  SceneObject* Object() const { return ownerObject; }
  const std::string& Name() const { return ownerObject->Name(); }
  template <class T>
  T* GetComponent() const {
    return ownerObject->GetComponent<T>();
  }

  bool IsEnabled() const { return isSwitchedOn; }
  void SetEnabled(bool enabled);
  // True from OnEnabled to OnDisabled.
  bool IsActiveAndEnabled() const { return isLive; }
  // Removes this component alone: disabled at once, gone at the end of the frame.
  void Remove();

  // Runs at once up to its first wait. It ends when the component is removed or its object is
  // deactivated, and does not start on an inactive object.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();
  // A timer on game time. Unlike a routine it goes on while the object is inactive.
  RoutineHandle After(float seconds, std::function<void()> action);
  void CancelTimers();

  // Declares the authored fields and bindable operations; see engine/assets/fields.h. The bake
  // calls it too, with no lifecycle call after it. Other components may not be read yet.
  virtual void Describe(Fields& /*fields*/) {}

  // At the object's first activation, enabled or not. By then the whole template is built.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Before the first frame or physics step in which it is enabled.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisabled() {}
  // Only after an OnCreated. Everything that goes in the same sweep is still present.
  virtual void OnRemoved() {}

  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  // For engine components; they come whether enabled or not, and must only note the change.
  // The world transform went stale. It comes again only after that has been read.
  virtual void OnTransformChanged() {}
  // A child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}
  // The object or one of its ancestors got another parent.
  virtual void OnParentChanged() {}

  // The regular calls. A component is listed only for those that its class overrides.
  enum Call { kStart, kPhysicsStep, kFrame, kLateFrame, kCallCount };

  template <class T, class... Args>
  static std::unique_ptr<T> Make(Args&&... args) {
    using Inherited = void (Component::*)();
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    static_cast<Component&>(*component).overridesCall = {
        !requires {{&T::OnStart} -> std::same_as<Inherited>;
  }
  , !requires {
    { &T::OnPhysicsStep } -> std::same_as<Inherited>;
  }
  , !requires {
    { &T::OnFrame } -> std::same_as<Inherited>;
  }
  , !requires {
    { &T::OnLateFrame } -> std::same_as<Inherited>;
  }
};
return component;
}  // namespace tg

private:
friend class Lifecycle;
friend class SceneObject;

SceneObject* ownerObject = nullptr;
std::array<int, kCallCount> callListIndex{-1, -1, -1, -1};
std::array<bool, kCallCount> overridesCall{};
bool isSwitchedOn = true;
bool wasCreated = false;
bool isLive = false;
bool isDoomed = false;
bool wasRemoved = false;
bool hasStartedRoutines = false;
}
;

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
  auto component = Component::Make<T>(std::forward<Args>(args)...);
  T* added = component.get();
  Attach(std::move(component));
  return added;
}

// What content needs to know of a component's class.
struct ComponentType {
  std::unique_ptr<Component> (*create)();
  bool (*includes)(const Component&);  // True for derived classes too.

  template <class T>
  static ComponentType Of() {
    return {[]() -> std::unique_ptr<Component> { return Component::Make<T>(); },
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }};
  }
};
bool RegisterComponentType(const char* name, ComponentType type);

// In the class's source file: lets templates hold the component under the class's name.
#define REGISTER_COMPONENT(Class)                           \
  [[maybe_unused]] static const bool k##Class##Registered = \
      ::tg::RegisterComponentType(#Class, ::tg::ComponentType::Of<Class>())

}  // namespace tg
