/*
 * Sorts the facets of a model into a binary tree of boxes, then walks it to find the nearest one a
 * ray meets. Build reorders the list of pointers in place and gives each leaf a span of it, so
 * that list must not change once the tree stands. Cast discards boxes the ray misses and asks Meet
 * about the facets that are left, shortening the reach with every hit.
 */
#include "bake/models/ray_tree.h"

#include <algorithm>
#include <cmath>

namespace tg {
namespace {

constexpr size_t kFacetsPerLeaf = 4;
constexpr float kEdgeSlack = 1e-4f;  // so that no ray slips between two facets

std::vector<const Facet*> AddressesOf(const Surface& surface) {
  std::vector<const Facet*> addresses;
  for (const Facet& facet : surface.facets) addresses.push_back(&facet);
  return addresses;
}

// Takes the distances at which the ray enters and leaves the box on each axis; it crosses if the
// last entry comes no later than the first exit. From z = -100 along +z, a box from z = 0 to 2 is
// entered near 100 and left near 102, so a reach of 50 refuses it.
bool Crosses(const Bounds& box, Vector3 origin, Vector3 inverseDirection, float reach) {
  const Vector3 a = (box.min - kEdgeSlack - origin) * inverseDirection;
  const Vector3 b = (box.max + kEdgeSlack - origin) * inverseDirection;
  const Vector3 in = glm::min(a, b);
  const Vector3 out = glm::max(a, b);
  return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, reach});
}

// u and v are the weights of corners b and c, and a has the rest. The distance counts lengths of
// `direction`, which need not be a unit vector.
std::optional<RayTree::Hit> Meet(const Facet& facet, Vector3 origin, Vector3 direction,
                                 float reach) {
  const auto& [a, b, c] = facet.corners;
  const Vector3 ab = b.position - a.position;
  const Vector3 ac = c.position - a.position;
  const Vector3 p = glm::cross(direction, ac);
  const float determinant = glm::dot(ab, p);
  // The ray runs along the facet's plane, or the facet has no area; dividing would give nonsense.
  if (std::abs(determinant) < 1e-12f) return {};
  const Vector3 offset = origin - a.position;
  const Vector3 q = glm::cross(offset, ab);
  const float u = glm::dot(offset, p) / determinant;
  const float v = glm::dot(direction, q) / determinant;
  const float distance = glm::dot(ac, q) / determinant;
  if (u < -kEdgeSlack || v < -kEdgeSlack || u + v > 1 + kEdgeSlack) return {};
  if (distance <= 0 || distance >= reach) return {};
  const Vector3 normal = a.normal * (1 - u - v) + b.normal * u + c.normal * v;
  return RayTree::Hit{origin + direction * distance, glm::normalize(normal), distance};
}

}  // namespace

RayTree::RayTree(std::vector<const Facet*> all) : facets(std::move(all)) {
  if (!facets.empty()) Build(facets);
}

RayTree::RayTree(const Surface& surface) : RayTree(AddressesOf(surface)) {}

int RayTree::Build(std::span<const Facet*> range) {
  const int index = static_cast<int>(nodes.size());
  // The slot is taken before the halves are built, so the root is node 0. The node itself is
  // filled in a local, as the recursion grows `nodes` and would leave a reference into it
  // dangling.
  nodes.emplace_back();
  Node node;
  for (const Facet* facet : range) {
    for (const Corner& corner : facet->corners) node.box.Include(corner.position);
  }
  if (range.size() <= kFacetsPerLeaf) {
    node.leaves = range;
  } else {
    const Vector3 size = node.box.Size();
    const int axis = size.x > std::max(size.y, size.z) ? 0 : size.y > size.z ? 1 : 2;
    const size_t half = range.size() / 2;
    // The sum of two corners is enough to order by, as only the split into halves matters. Nine
    // facets become 4 and 5, and the 5 become 2 and 3.
    std::ranges::nth_element(range, range.begin() + half, {}, [axis](const Facet* facet) {
      return facet->corners[0].position[axis] + facet->corners[2].position[axis];
    });
    node.left = Build(range.first(half));
    node.right = Build(range.subspan(half));
  }
  nodes[index] = node;
  return index;
}

std::optional<RayTree::Hit> RayTree::Cast(Vector3 origin, Vector3 direction, float reach) const {
  std::optional<Hit> nearest;
  const Vector3 inverseDirection = 1.0f / direction;
  // A step takes one node off and puts back two at most, so the stack grows by one per level;
  // halving keeps the levels few.
  std::array<int, 64> pending{};
  for (size_t count = nodes.empty() ? 0 : 1; count > 0;) {
    const Node& node = nodes[pending[--count]];
    if (!Crosses(node.box, origin, inverseDirection, reach)) continue;
    // No leaf is built without facets, so an empty span marks a node with children.
    if (node.leaves.empty()) {
      pending[count++] = node.left;
      pending[count++] = node.right;
    }
    for (const Facet* facet : node.leaves) {
      if (const auto hit = Meet(*facet, origin, direction, reach)) {
        nearest = hit;
        reach = hit->distance;
      }
    }
  }
  return nearest;
}

}  // namespace tg
