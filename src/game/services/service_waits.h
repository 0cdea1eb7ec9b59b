// Waiting for outside services, which may answer late, on another thread, or never.
#pragma once

#include <functional>

#include "engine/base/main_thread.h"
#include "engine/scene/routine.h"

namespace tg {

// Ends when `condition` holds, or after `seconds` of real time with the app in front.
Routine UntilOrTimeOut(std::function<bool()> condition, float seconds);

// A callback that any thread may call, and that runs `handler` on the main thread.
template <class Handler>
auto OnMainThread(Handler handler) {
  return [handler](auto... arguments) { MainThread::Post([=] { handler(arguments...); }); };
}

}  // namespace tg
