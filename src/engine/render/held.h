// Points at a mesh, material or texture of either origin: an asset, which lasts anyway, or one made
// with `std::make_shared`, which it then keeps alive.
#pragma once

#include <memory>

#include "engine/assets/fields.h"

namespace tg {

class Holdable : public Asset, public std::enable_shared_from_this<Holdable> {};

template <class T>
class Held {
 public:
  Held() = default;
  Held(const T* target)
      : target(target), owner(target ? target->weak_from_this().lock() : nullptr) {}
  template <class U>
  Held(const std::shared_ptr<U>& shared) : target(shared.get()), owner(shared) {}

  const T* Get() const { return target; }
  operator const T*() const { return target; }
  const T* operator->() const { return target; }

 private:
  const T* target = nullptr;
  std::shared_ptr<const void> owner;
};

template <class T>
void ReadValue(Fields& fields, const Node& node, Held<T>& value) {
  const T* asset = nullptr;
  ReadValue(fields, node, asset);
  value = asset;
}

}  // namespace tg
