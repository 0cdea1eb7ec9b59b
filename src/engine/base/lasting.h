// Holds a static value that is made at first use and never destroyed, so that other statics may
// use it while they are themselves being made or destroyed.
#pragma once

#include <memory>

namespace tg {

template <class T>
class Lasting {
 public:
  constexpr Lasting() = default;

  T* operator->() {
    if (!value) value = std::construct_at(reinterpret_cast<T*>(storage));
    return value;
  }
  T& operator*() { return *operator->(); }

 private:
  alignas(T) unsigned char storage[sizeof(T)] = {};
  T* value = nullptr;
};

}  // namespace tg
