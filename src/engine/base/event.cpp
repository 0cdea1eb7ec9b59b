/*
 * Keeps listeners in the order added and calls them through type-erased functions. Removal only
 * marks a listener; Sweep erases the marked ones, and those whose owner has gone, once no raise is
 * under way. The list is created by the first Insert, so an event without listeners holds just a
 * null pointer.
 */
#include "engine/base/event.h"

#include <algorithm>

#include "engine/base/names.h"

namespace tg {

struct EventBase::Listener {
  bool isOwned;
  Ref<const Tracked> owner;
  Operation operation;
  Call call;
  bool isRemoved = false;

  // The owner reference turns null when its object goes; isOwned tells that apart from a static
  // function, which never had one.
  bool IsLive() const { return !isRemoved && (!isOwned || owner); }
  bool Is(const Tracked* otherOwner, const Operation& otherOperation) const {
    return IsLive() && owner.Get() == otherOwner && operation == otherOperation;
  }
};

struct EventBase::List {
  std::vector<std::unique_ptr<Listener>> listeners;
  int raisesUnderWay = 0;

  void Sweep() {
    // Erasing during a raise would shift the indexes in Dispatch and could destroy the function
    // that is running.
    if (raisesUnderWay == 0) std::erase_if(listeners, [](auto& l) { return !l->IsLive(); });
  }
};

bool EventBase::HasListeners() const {
  return list && std::ranges::any_of(list->listeners, &Listener::IsLive);
}

void EventBase::RemoveAll(const Tracked* owner) {
  if (!list) return;
  for (auto& listener : list->listeners) listener->isRemoved |= listener->owner.Get() == owner;
  list->Sweep();
}

void EventBase::Clear() {
  if (!list) return;
  for (auto& listener : list->listeners) listener->isRemoved = true;
  list->Sweep();
}

std::vector<std::string> EventBase::ListenerNames() const {
  std::vector<std::string> names;
  if (!list) return names;
  for (auto& listener : list->listeners) {
    if (!listener->IsLive()) continue;
    const Tracked* owner = listener->owner;
    names.push_back(owner ? TypeName(typeid(*owner)) : "static");
  }
  return names;
}

void EventBase::Insert(const Tracked* owner, const Operation& operation, Call call) {
  if (!list) list = std::make_shared<List>();
  list->Sweep();
  list->listeners.push_back(
      std::make_unique<Listener>(Listener{owner != nullptr, owner, operation, std::move(call)}));
}

void EventBase::Erase(const Tracked* owner, const Operation& operation) {
  if (!list) return;
  // Searches from the back, so of two equal registrations the later one goes.
  for (size_t i = list->listeners.size(); i-- > 0;) {
    if (!list->listeners[i]->Is(owner, operation)) continue;
    list->listeners[i]->isRemoved = true;
    return list->Sweep();
  }
}

bool EventBase::Holds(const Tracked* owner, const Operation& operation) const {
  return list && std::ranges::any_of(list->listeners, [&](auto& listener) {
           return listener->Is(owner, operation);
         });
}

void EventBase::Dispatch(void* arguments) const {
  const std::shared_ptr<List> held = list;  // A listener may destroy the event.
  if (!held) return;
  ++held->raisesUnderWay;
  // An Insert during the loop may move the vector's storage, hence the index; the listeners
  // themselves stay put behind their pointers.
  for (size_t i = 0, count = held->listeners.size(); i < count; ++i) {
    Listener& listener = *held->listeners[i];
    if (listener.IsLive()) listener.call(arguments);
  }
  // In a nested raise the count drops from 2 to 1, and the sweep is left to the outer one.
  --held->raisesUnderWay;
  held->Sweep();
}

}  // namespace tg
