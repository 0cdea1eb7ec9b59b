// The random finger, and everything else that befalls a game on a phone.
#pragma once

#include "engine/base/random.h"

namespace tg {

class Session;
struct Tally;

template <typename List>
const auto& PickOne(const List& list, RandomStream& random) {
  return list[random.Range(0, static_cast<int>(std::size(list)))];
}

// Does one thing at random, then lets a moment pass, or none.
void DoSomething(Session& session, RandomStream& random, Tally& tally);
// Makes one outside service work, fail or fall silent.
void MeddleWithAService(Session& session, RandomStream& random);
// Seconds by which a clock jumps: moments to weeks, and now and then backwards.
long RandomAbsence(RandomStream& random);

}  // namespace tg
