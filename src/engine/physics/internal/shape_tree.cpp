#include "engine/physics/internal/shape_tree.h"

#include <algorithm>

namespace tg::physics {
namespace {

constexpr float kSlack = 0.5f;  // metres; a bobbing coin stays within its leaf
constexpr int kMinChangesToRebalance = 64;
constexpr int kLeavesPerBottomUpGroup = 4;

struct Collector : btDbvt::ICollide {
  explicit Collector(std::vector<Shape*>& found) : found(found) {}
  void Process(const btDbvtNode* leaf) override {
    found.push_back(static_cast<Shape*>(leaf->data));
  }
  std::vector<Shape*>& found;
};

}  // namespace

void ShapeTree::Put(Shape& shape) {
  btDbvtVolume volume = btDbvtVolume::FromMM(ToBullet(shape.Min()), ToBullet(shape.Max()));
  if (shape.leaf) {
    tree.update(shape.leaf, volume, kSlack);
    return;
  }
  volume.Expand(btVector3(kSlack, kSlack, kSlack));
  shape.leaf = tree.insert(volume, &shape);
  ++changes;
}

void ShapeTree::Remove(Shape& shape) {
  if (shape.leaf) tree.remove(shape.leaf);
  shape.leaf = nullptr;
}

void ShapeTree::Find(const Vector3& min, const Vector3& max, std::vector<Shape*>& found) {
  RebalanceIfWorn();
  found.clear();
  Collector collector(found);
  tree.collideTVNoStackAlloc(tree.m_root, btDbvtVolume::FromMM(ToBullet(min), ToBullet(max)), stack,
                             collector);
  std::ranges::sort(found, {}, &Shape::serial);
}

// Shapes that arrive in a row, as they do down a track, degrade the tree into a list.
void ShapeTree::RebalanceIfWorn() {
  if (changes < std::max(kMinChangesToRebalance, tree.m_leaves / 4)) return;
  tree.optimizeTopDown(kLeavesPerBottomUpGroup);
  changes = 0;
}

}  // namespace tg::physics
