// The commands that stand for the player: waiting, touching, the back key and leaving.
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/scene/app.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

const PlaytestCommand kWait("wait", [](Arguments& in, Json&) {
  const double seconds = in.Number();
  if (seconds < 0) throw CommandError("cannot wait a negative time");
  Playtest::Wait(seconds);
});

const PlaytestCommand kDown("down", [](Arguments& in, Json&) { Playtest::Down(in.Point()); });
const PlaytestCommand kMove("move", [](Arguments& in, Json&) { Playtest::Move(in.Point()); });
const PlaytestCommand kUp("up", [](Arguments&, Json&) { Playtest::Up(); });
const PlaytestCommand kTap("tap", [](Arguments& in, Json&) { Playtest::Tap(in.Point()); });

// drag X0 Y0 X1 Y1 [SECONDS]
const PlaytestCommand kDrag("drag", [](Arguments& in, Json&) {
  const Vector2 from = in.Point();
  const Vector2 to = in.Point();
  // Rounded up, so a part of a frame counts as a whole one. It stays a double to make the division
  // below fractional; the last step lands exactly on the end point. Zero seconds gives no moves at
  // all.
  const double frames = std::ceil((in.IsEmpty() ? 0.25 : in.Number()) / Playtest::kFrameSeconds);
  Playtest::Down(from);
  for (int frame = 1; frame <= frames; ++frame) Playtest::Move(Lerp(from, to, frame / frames));
  Playtest::Up();
});

const PlaytestCommand kBack("back", [](Arguments&, Json&) {
  Input::PressKey(Key::Back);
  // The press gets a frame of its own, so the game sees the key down before it comes up.
  Playtest::RunFrame();
  Input::ReleaseKey(Key::Back);
  Playtest::RunFrame();
});

const PlaytestCommand kAway("away", [](Arguments& in, Json&) {
  constexpr double kCentury = 3.2e9;
  const double seconds = in.Number();
  // The size alone is limited, so a negative time passes and turns the clock back.
  if (std::abs(seconds) > kCentury) throw CommandError("that is too long to be away");
  // Focus goes before the pause and returns after it, with the time skipped in between, so the
  // game finds the gap when it resumes.
  App::SetFocused(false);
  App::SetPaused(true);
  Time::Skip(seconds);
  App::SetPaused(false);
  App::SetFocused(true);
  Playtest::RunFrame();
});

}  // namespace
}  // namespace tg
