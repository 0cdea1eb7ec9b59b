/*
 * Keeps the scene tree and its transforms. A change of parent goes through Release and Adopt,
 * which hand over ownership; their callers then bring the active flags and lifecycle calls in
 * line. World transforms are computed on demand: a change marks the object and all below it stale,
 * and the next read refreshes it after its ancestors. So nothing below a stale object is ever
 * fresh, which lets marking stop early.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/lifecycle.h"

namespace tg {

SceneObject::SceneObject() = default;

SceneObject::~SceneObject() {
  Expire();
  while (!children.empty()) children.pop_back();
  while (!components.empty()) {
    // Moved out before the pop, so a destructor that looks at the list finds only components still
    // alive.
    const std::unique_ptr<Component> last = std::move(components.back());
    components.pop_back();
  }
}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject* object = Lifecycle::AddDormant(parent ? *parent : *Lifecycle::Root());
  object->name = std::move(name);
  Lifecycle::Update(*object);
  return object;
}

void SceneObject::Destroy() { Lifecycle::Doom(*this); }

bool SceneObject::IsDestroyed() const { return isDoomed || (parent && parent->IsDestroyed()); }

void SceneObject::KeepAcrossScenes() {
  // DestroyTopLevel tests isKept on top-level objects only; deeper down, the object would go with
  // its ancestor.
  SetParent(nullptr);
  isKept = true;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(activeSelf, active) == active) return;
  if (parent) parent->NoteChildrenChanged();
  // Under an inactive parent this makes no calls yet; activeSelf counts once the parent becomes
  // active.
  Lifecycle::Update(*this);
}

SceneObject* SceneObject::Parent() const {
  return parent == Lifecycle::Root() || parent == Lifecycle::Workshop() ? nullptr : parent;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (!newParent) newParent = Lifecycle::Root();
  if (newParent == parent) return;
  // Otherwise the object would come to own itself through its descendants.
  if (newParent->IsWithin(this)) return LogError("'{}' cannot be put inside itself", Path());
  if (keep == Keep::WorldPose) {
    // The floor avoids a division by zero. A local scale of 2 under a parent of scale 3 is 6 in
    // the world, so under a new parent of scale 2 it becomes 3. All this needs the old parent
    // still in place.
    const Vector3 parentScale = glm::max(newParent->WorldScale(), 1e-12f);
    localScale = localScale * parent->WorldScale() / parentScale;
    localPosition = newParent->InverseTransformPoint(parent->TransformPoint(localPosition));
    localRotation = glm::inverse(newParent->Rotation()) * parent->Rotation() * localRotation;
  }
  newParent->Adopt(parent->Release(this));
  NoteParentChanged();
  Lifecycle::Update(*this);
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> list(children.size());
  std::ranges::transform(children, list.begin(), &std::unique_ptr<SceneObject>::get);
  return list;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent->children;
  const auto from = siblings.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*from);
  siblings.erase(from);
  // The index counts after the removal: in [A, B, C], moving A to 1 gives [B, A, C], and an index
  // of 9 is clamped to 2, the end.
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
  parent->NoteChildrenChanged();
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  std::vector<const SceneObject*> queue{this};
  for (size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->children) {
      if (child->name == first) {
        SceneObject* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1));
        // If the rest of the path is not found below this match, the search goes on: for
        // "Card/Title", a Card without a Title is passed over.
        if (found) return found;
      }
      if (!child->children.empty()) queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool SceneObject::IsWithin(const SceneObject* ancestorOrSelf) const {
  return this == ancestorOrSelf || (parent && parent->IsWithin(ancestorOrSelf));
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + name : name; }

void SceneObject::SetLocalPosition(const Vector3& position) {
  if (std::exchange(localPosition, position) != position) MarkStale();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
  if (std::exchange(localRotation, rotation) != rotation) MarkStale();
}

void SceneObject::SetLocalScale(const Vector3& scale) {
  if (std::exchange(localScale, scale) != scale) MarkStale();
}

Quaternion SceneObject::Rotation() const {
  if (isStale) Refresh();
  return worldRotation;
}

Vector3 SceneObject::WorldScale() const {
  const Matrix4& m = WorldMatrix();
  // Lengths of the matrix columns, so the sign is lost: an axis scaled by -2 gives 2.
  return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

void SceneObject::SetPosition(const Vector3& position) {
  // At the top level, world and local are taken as the same.
  SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(Parent() ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::Rotate(const Vector3& degrees) {
  // Normalized so that rounding errors do not build up over many small turns.
  SetLocalRotation(glm::normalize(localRotation * Euler(degrees)));
}

// An axis scaled to nothing maps to 0 instead of to infinity.
Vector3 SceneObject::InverseTransformPoint(const Vector3& world) const {
  const Vector3 inParent = Parent() ? parent->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in that order: with position 10, scale 2 and no rotation,
  // 14 maps to 2.
  Vector3 local = glm::inverse(localRotation) * (inParent - localPosition);
  for (int axis = 0; axis < 3; ++axis) {
    local[axis] = localScale[axis] == 0 ? 0 : local[axis] / localScale[axis];
  }
  return local;
}

Vector3 SceneObject::InverseTransformDirection(const Vector3& world) const {
  // Only the rotation is undone, so scale does not alter the length.
  return glm::inverse(Rotation()) * world;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& added = *component;
  Lifecycle::AddDormant(*this, std::move(component));
  Lifecycle::Update(added);
}

SceneObject* SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  SceneObject* adopted = children.emplace_back(std::move(child)).get();
  adopted->parent = this;
  // The world transform depends on the new parent. Active flags and OnParentChanged are left to
  // the caller.
  adopted->MarkStale();
  NoteChildrenChanged();
  return adopted;
}

std::unique_ptr<SceneObject> SceneObject::Release(const SceneObject* child) {
  const auto place = children.begin() + child->SiblingIndex();
  std::unique_ptr<SceneObject> released = std::move(*place);
  children.erase(place);
  released->parent = nullptr;
  NoteChildrenChanged();
  return released;
}

void SceneObject::NoteChildrenChanged() {
  // This walks the list itself, so a handler must not add components here.
  for (auto& component : components) component->OnChildrenChanged();
}

void SceneObject::NoteParentChanged() {
  for (auto& component : components) component->OnParentChanged();
  for (auto& child : children) child->NoteParentChanged();
}

// Below a stale object everything is stale already.
void SceneObject::MarkStale() {
  if (std::exchange(isStale, true)) return;
  for (auto& child : children) child->MarkStale();
  for (auto& component : components) component->OnTransformChanged();
}

void SceneObject::Refresh() const {
  worldMatrix = Compose(localPosition, localRotation, localScale);
  worldRotation = localRotation;
  if (parent) {
    worldMatrix = parent->WorldMatrix() * worldMatrix;
    // Read without a stale test, because the WorldMatrix call just before has refreshed the
    // parent; keep that order.
    worldRotation = parent->worldRotation * localRotation;
  }
  isStale = false;
}

}  // namespace tg
