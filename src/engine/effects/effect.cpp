/*
 * Keeps a list of the effects that have work and advances only those, dropping each one that is
 * finished or disabled.
 */
#include "engine/effects/effect.h"

#include "engine/base/lasting.h"

namespace tg {
namespace {

Lasting<std::vector<Ref<Effect>>> awake;

}  // namespace

void Effect::Wake() {
  wasWoken = true;
  // The flag keeps an effect from being listed, and advanced, twice.
  if (!std::exchange(isListed, true)) awake->push_back(this);
}

void Effect::AdvanceAll() {
  // By index, since an effect may wake others.
  for (size_t i = 0; i < awake->size(); ++i) {
    Effect* effect = (*awake)[i];
    if (!effect) continue;
    effect->wasWoken = false;
    const float seconds = effect->realTime ? Time::RealDelta() : Time::Delta();
    // `wasWoken` was cleared before advancing, so a wake during the call keeps the effect even if
    // it answers false.
    if ((effect->IsActiveAndEnabled() && effect->Advance(seconds)) || effect->wasWoken) continue;
    effect->isListed = false;
    (*awake)[i] = nullptr;
  }
  // Slots are only emptied during the loop, so that its indices hold.
  std::erase_if(*awake, [](const Ref<Effect>& effect) { return !effect; });
}

int Effect::AwakeCount() { return static_cast<int>(awake->size()); }

}  // namespace tg
