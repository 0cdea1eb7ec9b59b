// Makes the lifecycle calls on components, in order. Only the scene and the frame loop use it.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Lifecycle {
 public:
  enum class Kept { Spare, Destroy };

  static SceneObject* Root();
  // An inactive parent outside the scene, under which trees are built.
  static SceneObject* Workshop();

  // Starts the components that wait for it, then makes the call on all that are listed.
  static void Run(Component::Call call);
  static void ForEachActiveComponent(const std::function<void(Component&)>& visit);

  // Brings the calls in line with the active and enabled flags.
  static void Update(SceneObject& object);
  static void Update(Component& component);

  // Adds an object or component without any call, while a tree is being built.
  static SceneObject* AddDormant(SceneObject& parent);
  static void AddDormant(SceneObject& object, std::unique_ptr<Component> component);
  static void SetDormantActive(SceneObject& object, bool active) { object.activeSelf = active; }
  static std::unique_ptr<SceneObject> Detach(SceneObject& object);
  // Moves the children of a built tree to the top level, all at once, and discards its root.
  static void ActivateAtTopLevel(SceneObject& tree);

  static void Doom(SceneObject& object);
  static void Doom(Component& component);
  static void SweepDoomed();
  static void DestroyTopLevel(Kept kept);

 private:
  static bool SpreadActiveFlag(SceneObject& object);
  static void UpdateComponents(SceneObject& object);
  static void List(Component& component);
  static void Unlist(Component& component);
  static void RunList(Component::Call call);
  static void Retire(Component& component);
  static void Retire(SceneObject& object);
};

// Builds a template's tree under `parent` without any lifecycle call.
SceneObject* BuildCopy(const Template& source, SceneObject* parent);

}  // namespace tg
