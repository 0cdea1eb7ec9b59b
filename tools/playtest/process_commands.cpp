// The commands that concern the process itself.
#include <malloc.h>

#include <csignal>

#include "engine/base/time.h"
#include "engine/host/window.h"
#include "game/profile/player_profile_handler.h"
#include "platform/game_services.h"
#include "platform/platform.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

// SIGKILL cannot be caught, so no answer follows: PlaytestProcess::Try sees the pipe close and
// reports that the game died.
const PlaytestCommand kKill("kill", [](Arguments&, Json&) { std::raise(SIGKILL); });

const PlaytestCommand kVitals("vitals", [](Arguments&, Json& answer) {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the malloc arenas and counted apart, so the bytes in use are
  // the sum of both.
  answer["heap"] = heap.uordblks + heap.hblkhd;
  answer["canDraw"] = Window::IsOpen();
  answer["played"] = Playtest::SecondsPlayed();
  answer["utc"] = floor<std::chrono::seconds>(Time::Utc()).time_since_epoch().count();
  answer["loaded"] = PlayerProfileHandler::IsInitialized();
  answer["signedIn"] = Platform().signIn->IsSignedIn();
});

}  // namespace
}  // namespace tg
