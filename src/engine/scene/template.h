// Authored trees of objects and components, and the fields that point inside them.
#pragma once

#include "engine/assets/fields.h"
#include "engine/scene/scene_object.h"

namespace tg {

class Template : public Asset {
 public:
  void Describe(Fields& fields) override;
  void OnLoaded(Fields& fields) override;

  // An inactive copy outside the scene, on which no lifecycle call ever runs: read its authored
  // transform, meshes and components. Changes to it do not reach later copies.
  const SceneObject* Prototype() const;
  // For the rest of the process, later copies start with the root's children of this name off.
  void SwitchOffChildren(std::string_view childName) const;
  bool RootCarries(bool (*isWanted)(const Component&)) const;

 private:
  friend SceneObject* BuildCopy(const Template& source, SceneObject* parent);

  mutable Node tree;
  mutable std::unique_ptr<SceneObject> prototype;
};

// A whole scene: its `children` become the top-level objects.
class Scene : public Template {};

// Builds the whole tree and sets every field; then OnCreated and OnEnabled run, parents first,
// before it returns. A null template logs an error and gives null.
// This form keeps the authored transform, relative to `parent`.
SceneObject* Instantiate(const Template* source, SceneObject* parent = nullptr);
// This form puts the root at a place in the world.
SceneObject* Instantiate(const Template* source, const Vector3& position,
                         const Quaternion& rotation = {}, SceneObject* parent = nullptr);

// A template whose root carries a `T`; the bake checks that.
template <class T>
class TemplateOf {
 public:
  TemplateOf() = default;
  TemplateOf(const Template* source) : source(source) {}

  operator const Template*() const { return source; }
  const Template* operator->() const { return source; }
  const T* Prototype() const { return source ? source->Prototype()->GetComponent<T>() : nullptr; }

 private:
  const Template* source = nullptr;
};

template <class T>
T* ComponentOf(SceneObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(TemplateOf<T> source, SceneObject* parent = nullptr) {
  return ComponentOf<T>(Instantiate(source.operator->(), parent));
}
template <class T>
T* Instantiate(TemplateOf<T> source, const Vector3& position, const Quaternion& rotation = {},
               SceneObject* parent = nullptr) {
  return ComponentOf<T>(Instantiate(source.operator->(), position, rotation, parent));
}

// Operations that content has bound, such as a button's. Each is written
// "[Object:]Component.Operation[(argument)]", or "Object:SetActive(true)", or "Object:Destroy".
class ActionList {
 public:
  // Passes over actions whose target is gone.
  void Invoke() const;
  bool IsEmpty() const { return actions.empty(); }
  void Add(const Tracked* target, std::function<void()> call);
  void Clear() { actions.clear(); }

 private:
  struct Action {
    Ref<const Tracked> target;
    std::function<void()> call;
  };
  std::vector<Action> actions;
};

// Finds the object that `node` names: "." is the one being read and ".." its parent; any other
// name is looked for below it, then below each ancestor in turn, nearest first.
SceneObject* ResolveObject(Fields& fields, const Node& node);

void ReadValue(Fields& fields, const Node& node, ActionList& list);
void ReadValue(Fields& fields, const Node& node, Ref<SceneObject>& value);

template <class T>
void ReadValue(Fields& fields, const Node& node, Ref<T>& value) {
  SceneObject* object = ResolveObject(fields, node);
  value = ComponentOf<T>(object);
  if (object && !value) Fields::Error(node, "'" + node.text + "' has no " + TypeName(typeid(T)));
}

template <class T>
void ReadValue(Fields& fields, const Node& node, TemplateOf<T>& value) {
  const Template* source = nullptr;
  ReadValue(fields, node, source);
  value = source;
  const auto isWanted = [](const auto& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  if (source && Fields::IsBaking() && !source->RootCarries(isWanted)) {
    Fields::Error(node, "the root of '" + source->Name() + "' has no " + TypeName(typeid(T)));
  }
}

}  // namespace tg
