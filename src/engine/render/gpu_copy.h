// The driver's copy of a mesh or a texture. One that goes undrawn for a while is dropped, and made
// again when it is next wanted, because a software rasteriser keeps such copies in main memory.
#pragma once

#include <memory>
#include <vector>

namespace tg {

class GpuCopy {
 public:
  // Once for each drawn frame.
  static void DropIdle();
  // For a new scene: once its first frame is drawn, drops at once all that this did not draw, so
  // that the last scene's copies are gone before the new one makes its own.
  static void DropUndrawnAfterNextFrame();

  template <class T>
  T* Use() {
    if (!slot) return nullptr;
    slot->idleFrames = 0;
    return static_cast<T*>(slot->resource.get());
  }
  void Set(std::shared_ptr<void> resource, bool mayBeDropped = true);
  void Reset() { slot.reset(); }

 private:
  struct Slot {
    std::shared_ptr<void> resource;
    int idleFrames = 0;
  };
  static std::vector<std::weak_ptr<Slot>>& Droppable();
  static inline int framesBeforeSweep = 0;

  std::shared_ptr<Slot> slot;
};

}  // namespace tg
