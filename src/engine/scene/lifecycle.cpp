/*
 * Turns the active, enabled and doomed flags into lifecycle calls, and keeps the lists of
 * components that want each regular call. After a flag changes, Update spreads it down the tree,
 * then compares a component's wanted state with isLive; only a difference lists or unlists it and
 * calls OnEnabled or OnDisabled. Removal has two stages: Doom queues, and SweepDoomed makes the
 * last calls and then frees. Of the two parentless roots only Root counts as active, so a tree
 * under Workshop is built without waking.
 */
#include "engine/scene/lifecycle.h"

#include "engine/base/lasting.h"

namespace tg {
namespace {

// Components leave a null behind, so that a list may change while it is being walked.
struct CallList {
  std::vector<Component*> components;
  bool hasGaps = false;
};

// Indexed by Component::Call, so the order must match that enum.
constexpr std::array<void (Component::*)(), Component::kCallCount> kMethods = {
    &Component::OnStart, &Component::OnPhysicsStep, &Component::OnFrame, &Component::OnLateFrame};

Lasting<SceneObject> root;
Lasting<SceneObject> workshop;
Lasting<std::array<CallList, Component::kCallCount>> callLists;
Lasting<std::vector<Ref<SceneObject>>> doomedObjects;
Lasting<std::vector<Ref<Component>>> doomedComponents;

}  // namespace

SceneObject* Lifecycle::Root() {
  // With no parent, the root could never become active through SpreadActiveFlag, so its flag is
  // set by hand.
  root->activeInHierarchy = true;
  return &*root;
}

SceneObject* Lifecycle::Workshop() { return &*workshop; }

void Lifecycle::List(Component& component) {
  for (int call = 0; call < Component::kCallCount; ++call) {
    if (!component.overridesCall[call]) continue;
    std::vector<Component*>& list = (*callLists)[call].components;
    component.callListIndex[call] = static_cast<int>(list.size());
    list.push_back(&component);
  }
}

void Lifecycle::Unlist(Component& component) {
  for (int call = 0; call < Component::kCallCount; ++call) {
    // Leaving -1 behind makes a second Unlist harmless, and skips calls for which the component
    // was not listed.
    const int index = std::exchange(component.callListIndex[call], -1);
    if (index < 0) continue;
    (*callLists)[call].components[index] = nullptr;
    (*callLists)[call].hasGaps = true;
  }
}

void Lifecycle::Run(Component::Call call) {
  std::vector<Component*>& starting = (*callLists)[Component::kStart].components;
  // The size is read anew each turn, so a component that an OnStart adds or enables is started in
  // this same run.
  for (size_t i = 0; i < starting.size(); ++i) {
    Component* component = std::exchange(starting[i], nullptr);
    if (!component) continue;
    component->callListIndex[Component::kStart] = -1;
    // Keeps List from entering it again, so OnStart comes once however often the component is
    // re-enabled. Cleared before the call, since OnStart may itself switch the component off and
    // on.
    component->overridesCall[Component::kStart] = false;
    component->OnStart();
  }
  starting.clear();
  if (call != Component::kStart) RunList(call);
}

void Lifecycle::RunList(Component::Call call) {
  CallList& list = (*callLists)[call];
  // The count is fixed first: components listed during the walk wait for the next run.
  for (size_t i = 0, count = list.components.size(); i < count; ++i) {
    if (Component* component = list.components[i]) (component->*kMethods[call])();
  }
  if (!std::exchange(list.hasGaps, false)) return;
  // Closing gaps shifts the rest, so the stored indexes must follow: [A, null, C] becomes [A, C],
  // and C's index goes from 2 to 1.
  std::erase(list.components, nullptr);
  for (int i = 0; Component * component : list.components) component->callListIndex[call] = i++;
}

void Lifecycle::ForEachActiveComponent(const std::function<void(Component&)>& visit) {
  for (Component* component : Root()->GetComponentsInChildren<Component>()) {
    if (component->isLive) visit(*component);
  }
}

bool Lifecycle::SpreadActiveFlag(SceneObject& object) {
  const bool active = object.activeSelf && object.parent && object.parent->activeInHierarchy;
  // The children's flags derive from this one, so if it stays the same the subtree is already
  // right.
  if (active == object.activeInHierarchy) return false;
  object.activeInHierarchy = active;
  for (auto& child : object.children) SpreadActiveFlag(*child);
  return true;
}

// The calls may add, move or switch objects, so this walks a copy and tests the flags as it goes.
void Lifecycle::UpdateComponents(SceneObject& object) {
  for (size_t i = 0; i < object.components.size(); ++i) Update(*object.components[i]);
  for (SceneObject* child : object.Children()) {
    if (child->activeSelf) UpdateComponents(*child);
  }
}

void Lifecycle::Update(SceneObject& object) {
  if (SpreadActiveFlag(object)) UpdateComponents(object);
}

void Lifecycle::Update(Component& component) {
  const SceneObject& object = *component.ownerObject;
  if (object.activeInHierarchy && !component.wasCreated && !component.isDoomed) {
    component.wasCreated = true;
    component.OnCreated();
  }
  if (!object.activeInHierarchy) component.StopAllRoutines();
  // Worked out after OnCreated, which may have switched the component or its object.
  const bool live = object.activeInHierarchy && component.isSwitchedOn && !component.isDoomed;
  if (live == component.isLive) return;
  // Set before the calls, so that a nested Update from OnEnabled or OnDisabled sees the new state
  // and does not repeat them.
  component.isLive = live;
  if (live) {
    List(component);
    component.OnEnabled();
  } else {
    Unlist(component);
    component.OnDisabled();
  }
}

SceneObject* Lifecycle::AddDormant(SceneObject& parent) {
  return parent.Adopt(std::make_unique<SceneObject>());
}

void Lifecycle::AddDormant(SceneObject& object, std::unique_ptr<Component> component) {
  component->ownerObject = &object;
  object.components.push_back(std::move(component));
}

std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object) {
  return object.parent->Release(&object);
}

void Lifecycle::ActivateAtTopLevel(SceneObject& tree) {
  const std::vector<SceneObject*> objects = tree.Children();
  for (SceneObject* object : objects) {
    Root()->Adopt(Detach(*object));
    object->NoteParentChanged();
    // All flags are set before the first call below, so an OnCreated finds the other top-level
    // objects in place and active.
    SpreadActiveFlag(*object);
  }
  // Dropping the returned pointer destroys the emptied root; components on it get no calls.
  Detach(tree);
  for (SceneObject* object : objects) UpdateComponents(*object);
}

void Lifecycle::Doom(SceneObject& object) {
  if (!std::exchange(object.isDoomed, true)) doomedObjects->push_back(&object);
}

void Lifecycle::Doom(Component& component) {
  if (std::exchange(component.isDoomed, true)) return;
  doomedComponents->push_back(&component);
  Update(component);
}

void Lifecycle::Retire(Component& component) {
  component.isDoomed = true;
  Update(component);
  // A component removed by itself inside a doomed object comes here twice; wasRemoved keeps
  // OnRemoved to one call.
  if (component.wasCreated && !std::exchange(component.wasRemoved, true)) component.OnRemoved();
}

// Being inactive, a retiring tree wakes nothing that its last calls add to it.
void Lifecycle::Retire(SceneObject& object) {
  object.activeSelf = false;
  // The whole tree is disabled before the first OnRemoved in it.
  Update(object);
  for (Component* component : object.GetComponentsInChildren<Component>(Inactive::Include)) {
    Retire(*component);
  }
}

void Lifecycle::SweepDoomed() {
  // Last calls and destructors may doom more, which the next turn takes up.
  while (!doomedObjects->empty() || !doomedComponents->empty()) {
    const auto objects = std::exchange(*doomedObjects, {});
    const auto components = std::exchange(*doomedComponents, {});
    for (Component* component : components) {
      if (component) Retire(*component);
    }
    for (SceneObject* object : objects) {
      if (object) Retire(*object);
    }
    for (Component* component : components) {
      if (!component) continue;
      auto& owned = component->ownerObject->components;
      const auto place = std::ranges::find(owned, component, &std::unique_ptr<Component>::get);
      // Moved out before the erase, so the destructor runs when the list is whole again.
      const std::unique_ptr<Component> last = std::move(*place);
      owned.erase(place);
    }
    for (SceneObject* object : objects) {
      if (object) Detach(*object);
    }
  }
}

void Lifecycle::DestroyTopLevel(Kept kept) {
  // What the last calls of a scene create belongs to that scene, and goes too.
  constexpr int kMostRounds = 8;
  // The limit ends the loop even if each OnRemoved creates another object.
  for (int round = 0; round < kMostRounds; ++round) {
    for (SceneObject* object : Root()->Children()) {
      if (!object->isKept || kept == Kept::Destroy) Doom(*object);
    }
    SweepDoomed();
  }
}

}  // namespace tg
