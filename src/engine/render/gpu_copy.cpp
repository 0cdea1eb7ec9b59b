#include "engine/render/gpu_copy.h"

#include "engine/base/lasting.h"

namespace tg {

std::vector<std::weak_ptr<GpuCopy::Slot>>& GpuCopy::Droppable() {
  static Lasting<std::vector<std::weak_ptr<Slot>>> slots;
  return *slots;
}

void GpuCopy::DropIdle() {
  constexpr int kMostIdleFrames = 120;
  const bool sweeps = framesBeforeSweep > 0 && --framesBeforeSweep == 0;
  // Counted before this frame is drawn, a copy that the last frame drew has been idle for one.
  const int most = sweeps ? 1 : kMostIdleFrames;
  std::erase_if(Droppable(), [most](const std::weak_ptr<Slot>& weak) {
    const std::shared_ptr<Slot> slot = weak.lock();
    if (slot && ++slot->idleFrames > most) slot->resource.reset();
    return !slot || !slot->resource;
  });
}

void GpuCopy::DropUndrawnAfterNextFrame() { framesBeforeSweep = 2; }

void GpuCopy::Set(std::shared_ptr<void> resource, bool mayBeDropped) {
  slot = std::make_shared<Slot>(Slot{std::move(resource)});
  if (mayBeDropped) Droppable().push_back(slot);
}

}  // namespace tg
