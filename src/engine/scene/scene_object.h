// A named node of the scene, with a transform, children and components. Its parent owns it;
// everything else that outlives the frame holds a Ref. Include engine/scene/component.h to use it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"

namespace tg {

class Component;

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Tracked {
 public:
  // An empty, active object at its parent's origin.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  SceneObject();
  ~SceneObject() override;

  // Takes effect, for the children too, at the end of the frame; until then it counts as present.
  void Destroy();
  bool IsDestroyed() const;
  // Moves it to the top level and lets it outlive scene loads.
  void KeepAcrossScenes();

  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }
  const std::string& Tag() const { return tag; }
  void SetTag(std::string newTag) { tag = std::move(newTag); }
  Layer GetLayer() const { return layer; }
  void SetLayer(Layer newLayer) { layer = newLayer; }

  bool IsActiveSelf() const { return activeSelf; }
  // Itself and all its parents.
  bool IsActive() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Null at the top level.
  SceneObject* Parent() const;
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject* Child(int index) const { return children.at(index).get(); }
  // A copy, so the tree may change during a loop over it.
  std::vector<SceneObject*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // The nearest descendant of that name, inactive ones included; "Card/Title" goes on from there.
  SceneObject* Find(std::string_view path) const;
  bool IsWithin(const SceneObject* ancestorOrSelf) const;
  // The names from the top level down, for messages.
  std::string Path() const;

  const Vector3& LocalPosition() const { return localPosition; }
  const Quaternion& LocalRotation() const { return localRotation; }
  const Vector3& LocalScale() const { return localScale; }
  void SetLocalPosition(const Vector3& position);
  void SetLocalRotation(const Quaternion& rotation);
  void SetLocalScale(const Vector3& scale);

  const Matrix4& WorldMatrix() const {
    if (isStale) Refresh();
    return worldMatrix;
  }
  Vector3 Position() const { return WorldMatrix()[3]; }
  Quaternion Rotation() const;
  Vector3 WorldScale() const;
  void SetPosition(const Vector3& position);
  void SetRotation(const Quaternion& rotation);
  // About its own axes.
  void Rotate(const Vector3& degrees);
  Vector3 Right() const { return Rotation() * kRight; }
  Vector3 Up() const { return Rotation() * kUp; }
  Vector3 Forward() const { return Rotation() * kForward; }
  Vector3 TransformPoint(const Vector3& local) const { return WorldMatrix() * Vector4(local, 1); }
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;

  // On an active object OnCreated and OnEnabled have run when this returns.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  // `T` may also be an interface that is no Component.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T* GetOrAddComponent() {
    T* found = GetComponent<T>();
    return found ? found : AddComponent<T>();
  }
  // These three look at the object itself too, active or not. Parents come before children.
  template <class T>
  T* GetComponentInParent() const {
    T* found = GetComponent<T>();
    return found || !parent ? found : parent->GetComponentInParent<T>();
  }
  template <class T>
  T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    T* found = GetComponent<T>();
    for (size_t i = 0; !found && i < children.size(); ++i) {
      if (children[i]->Counts(inactive)) found = children[i]->GetComponentInChildren<T>(inactive);
    }
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> found;
    Collect(found, inactive);
    return found;
  }

 private:
  friend class Lifecycle;

  bool Counts(Inactive inactive) const { return activeSelf || inactive == Inactive::Include; }
  template <class T>
  void Collect(std::vector<T*>& found, Inactive inactive) const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const auto& child : children) {
      if (child->Counts(inactive)) child->Collect(found, inactive);
    }
  }
  void Attach(std::unique_ptr<Component> component);
  SceneObject* Adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> Release(const SceneObject* child);
  void NoteChildrenChanged();
  void NoteParentChanged();
  void MarkStale();
  void Refresh() const;

  std::string name;
  std::string tag;
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;
  Vector3 localPosition{0};
  Quaternion localRotation;
  Vector3 localScale{1};
  mutable Matrix4 worldMatrix;
  mutable Quaternion worldRotation;
  Layer layer = Layer::Default;
  mutable bool isStale = true;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool isDoomed = false;
  bool isKept = false;
};

}  // namespace tg
