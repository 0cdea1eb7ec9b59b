// Handles that read as empty once their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace tg {

// Says whether one particular Tracked object still exists.
class Lifetime {
 public:
  bool IsAlive() const { return slot && *slot == generation; }
  bool operator==(const Lifetime&) const = default;

 private:
  friend class Tracked;
  uint64_t* slot = nullptr;
  uint64_t generation = 0;
};

// The base of everything that a Ref can point at and that can listen to an Event.
class Tracked {
 public:
  Tracked();
  virtual ~Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

  Lifetime GetLifetime() const { return lifetime; }

 protected:
  // Empties every handle now, ahead of the destructor.
  void Expire();

 private:
  Lifetime lifetime;
};

[[noreturn]] void FailOnEmptyRef(const char* where);

// Converts to and from a plain pointer. Following an empty one stops the program with a message,
// in release builds too. A header may hold a Ref to a class that it only forward-declares.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target(target) {
    if (target) lifetime = target->GetLifetime();
  }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return lifetime.IsAlive() ? target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const {
    if (!lifetime.IsAlive()) FailOnEmptyRef(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* target = nullptr;
  Lifetime lifetime;
};

}  // namespace tg
