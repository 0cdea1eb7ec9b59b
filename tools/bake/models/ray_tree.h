// Finds where rays meet a model in the making: for occlusion, and to lay things on its surface.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "bake/models/surface.h"

namespace tg {

class RayTree {
 public:
  struct Hit {
    Vector3 point;
    Vector3 normal;  // as shaded
    float distance;
  };

  // The facets must outlive the tree.
  explicit RayTree(std::vector<const Facet*> facets);
  explicit RayTree(const Surface& surface);

  std::optional<Hit> Cast(Vector3 origin, Vector3 direction, float reach) const;

 private:
  struct Node {
    Bounds box;
    std::span<const Facet*> leaves;
    int left = 0;
    int right = 0;
  };

  int Build(std::span<const Facet*> range);

  std::vector<const Facet*> facets;
  std::vector<Node> nodes;
};

}  // namespace tg
