// The broad phase: every shape that the simulation does not move itself, found by its bounds.
// A shape that stands still costs nothing until something comes near it.
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "engine/physics/internal/shape.h"

namespace tg::physics {

class ShapeTree {
 public:
  // Adds the shape, or follows it to where it now stands.
  void Put(Shape& shape);
  void Remove(Shape& shape);
  // Replaces `found` with the shapes that may reach into the box, oldest first.
  void Find(const Vector3& min, const Vector3& max, std::vector<Shape*>& found);

 private:
  void RebalanceIfWorn();

  btDbvt tree;
  btNodeStack stack;
  int changes = 0;
};

}  // namespace tg::physics
