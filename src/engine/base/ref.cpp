/*
 * Gives each Tracked object a slot with a generation number, which handles compare with their own
 * copy. Slots are reused but never freed, so old handles can still read them.
 */
#include "engine/base/ref.h"

#include <deque>
#include <vector>

#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace tg {
namespace {

// A deque, because handles point into it.
Lasting<std::deque<uint64_t>> generations;
Lasting<std::vector<uint64_t*>> freeSlots;

}  // namespace

Tracked::Tracked() {
  if (freeSlots->empty()) freeSlots->push_back(&generations->emplace_back());
  lifetime.slot = freeSlots->back();
  lifetime.generation = *lifetime.slot;
  freeSlots->pop_back();
}

Tracked::~Tracked() { Expire(); }

void Tracked::Expire() {
  if (!lifetime.IsAlive()) return;
  // If the slot held 5, it now holds 6: handles with 5 read as empty, even once a new object takes
  // the slot.
  ++*lifetime.slot;
  freeSlots->push_back(lifetime.slot);
}

void FailOnEmptyRef(const char* where) {
  Fatal(fmt::format("an empty handle was used: {}", where));
}

}  // namespace tg
