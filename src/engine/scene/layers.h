// Layers sort objects for rays, contacts and cameras.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace tg {

class Fields;
struct Node;

enum class Layer { Default, Ground, Wall, Obstacle, Player, Pickup, Mount, UI, Preview };

// Authored as a list of layer names.
struct LayerMask {
  uint32_t bits = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
  constexpr LayerMask(std::initializer_list<Layer> layers) {
    for (Layer layer : layers) bits |= LayerMask(layer).bits;
  }
  static constexpr LayerMask All() {
    LayerMask mask;
    mask.bits = ~0u;
    return mask;
  }

  constexpr bool Contains(Layer layer) const { return bits & LayerMask(layer).bits; }
};

void ReadValue(Fields& fields, const Node& node, LayerMask& mask);

}  // namespace tg
