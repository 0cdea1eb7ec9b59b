// The command that picks a ripe fruit in the orchard.
#include <fmt/format.h>

#include "engine/base/device.h"
#include "engine/scene/scene_object.h"
#include "playtest/controls.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

const PlaytestCommand kPick("pick", [](Arguments&, Json&) {
  constexpr float kPull = 0.25f;  // Of the screen's height.
  for (const Control& control : ReachableControls()) {
    if (control.object->Name() != "Fruit Bubble") continue;
    const Vector2 from = control.point / Screen::Size();
    Playtest::Execute(fmt::format("drag {0} {1} {0} {2}", from.x, from.y, from.y - kPull));
    return;
  }
  throw CommandError("no fruit is ripe");
});

}  // namespace
}  // namespace tg
