// What every item of the orchard's carousel can do.
#pragma once

namespace tg {

class ILayoutItemMoveable {
 public:
  virtual ~ILayoutItemMoveable() = default;
  virtual void MoveLeft(int slots) = 0;
  virtual void MoveRight(int slots) = 0;
};

}  // namespace tg
