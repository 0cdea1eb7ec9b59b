/*
 * Tests the condition before each one-frame wait, so one that already holds ends the routine at
 * once.
 */
#include "game/services/service_waits.h"

#include "engine/base/time.h"

namespace tg {

Routine UntilOrTimeOut(std::function<bool()> condition, float seconds) {
  for (double waited = 0; waited < seconds && !condition(); waited += Time::RealDelta()) {
    co_await NextFrame();
  }
}

}  // namespace tg
