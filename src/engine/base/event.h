// A list of listeners, each known by its owner and operation. Listeners may be added, removed or
// destroyed during a raise, and so may the event; one whose owner is gone drops out by itself.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace tg {

// What events of every signature share.
class EventBase {
 public:
  bool HasListeners() const;
  // Removes all that `owner` added, lambdas included.
  void RemoveAll(const Tracked* owner);
  void Clear();
  // The class of each listener's owner, for diagnostics.
  std::vector<std::string> ListenerNames() const;

 protected:
  using Operation = std::array<char, 16>;  // The bytes of a function or member pointer.
  using Call = std::function<void(void* arguments)>;

  template <class Pointer>
  static Operation Identify(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(Operation));
    Operation bytes{};
    std::memcpy(bytes.data(), &pointer, sizeof pointer);
    return bytes;
  }

  void Insert(const Tracked* owner, const Operation& operation, Call call);
  void Erase(const Tracked* owner, const Operation& operation);
  bool Holds(const Tracked* owner, const Operation& operation) const;
  void Dispatch(void* arguments) const;

 private:
  struct Listener;
  struct List;
  std::shared_ptr<List> list;
};

template <class... Args>
class Event : public EventBase {
 public:
  // Add(this, &Class::Operation), or Add(this, [this](...) {...}).
  template <class Owner, class F>
  void Add(Owner* owner, F operation) {
    if constexpr (std::is_member_function_pointer_v<F>) {
      Insert(owner, Identify(operation),
             Wrap([owner, operation](const Args&... args) { (owner->*operation)(args...); }));
    } else {
      Insert(owner, {}, Wrap(std::move(operation)));
    }
  }
  template <class Owner, class F>
  void Add(const Ref<Owner>& owner, F operation) {
    Add(&*owner, std::move(operation));
  }
  // A static function, which stays until it is removed.
  template <class... Params>
  void Add(void (*function)(Params...)) {
    Insert(nullptr, Identify(function), Wrap(function));
  }

  // Adds nothing if the same listener is there already.
  template <class Owner, class Method>
  void AddUnique(Owner* owner, Method method) {
    if (!Holds(owner, Identify(method))) Add(owner, method);
  }
  template <class... Params>
  void AddUnique(void (*function)(Params...)) {
    if (!Holds(nullptr, Identify(function))) Add(function);
  }

  // Removes one registration.
  template <class Method>
  void Remove(const Tracked* owner, Method method) {
    Erase(owner, Identify(method));
  }
  template <class... Params>
  void Remove(void (*function)(Params...)) {
    Erase(nullptr, Identify(function));
  }

  // Calls the listeners in the order added; those added meanwhile wait for the next raise.
  void Raise(const Args&... args) const {
    Arguments arguments(args...);
    Dispatch(&arguments);
  }

 private:
  using Arguments = std::tuple<const Args&...>;

  template <class F>
  static Call Wrap(F function) {
    return [function = std::move(function)](void* arguments) mutable {
      std::apply(function, *static_cast<Arguments*>(arguments));
    };
  }
};

}  // namespace tg
