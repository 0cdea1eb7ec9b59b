// The main menu's 3D buttons, as controls that a finger can reach.
#include "engine/base/device.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/ui/main_menu/mountain.h"
#include "playtest/controls.h"

namespace tg {
namespace {

constexpr float kSearchReach = 0.14f;  // Screen widths round a button's foot.

const PlaytestControls kMountainButtons([](std::vector<Control>& controls) {
  auto* raycaster = FindInScene<MountainRaycaster>();
  if (!raycaster || !raycaster->IsListening()) return;
  for (InspectorEventCaller* button : FindAllInScene<InspectorEventCaller>()) {
    const Vector2 centre =
        MountainCamera::GetCamera()->WorldToScreenPoint(button->Object()->Position() + kUp);
    const float reach = kSearchReach * Screen::Width();
    const auto touches = [&](Vector2 point) { return raycaster->ButtonAt(point) == button; };
    if (const auto point = FindTouchPoint({centre - reach, centre + reach}, touches)) {
      controls.push_back({button->Object(), LabelOf(*button->Object()), *point});
    }
  }
});

}  // namespace
}  // namespace tg
