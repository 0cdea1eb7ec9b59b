// Remembers which shapes touch from one step to the next, so that each entry is reported once.
#pragma once

#include <array>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/physics/internal/contact_solver.h"

namespace tg::physics {

struct Touch {
  Shape* shape = nullptr;  // on a body; both are null once either has left the world
  Shape* other = nullptr;
  bool isTrigger = false;
  bool isNew = true;      // began in the last step
  bool isCurrent = true;  // false once it has ended
  Vector3 relativeVelocity{0};
  std::array<ContactPoint, 4> points{};
  size_t pointCount = 0;
};

class TouchLog {
 public:
  void BeginStep();
  void NoteContact(const Contact& contact);
  void NoteTrigger(Shape& shape, Shape& trigger);
  // Safe while the touches are being walked by index.
  void Forget(const Shape& shape);

  const std::vector<Touch>& Touches() const { return touches; }

 private:
  Touch& Note(Shape& shape, Shape& other);

  std::vector<Touch> touches;
};

}  // namespace tg::physics
