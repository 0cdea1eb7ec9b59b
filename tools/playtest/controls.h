// What a finger can use right now, for the report's `controls` and for `press`.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace tg {

class SceneObject;

struct Control {
  enum class Kind { Tap, Drag };

  const SceneObject* object = nullptr;  // Gives the name.
  std::string label;
  Vector2 point{0};  // Screen pixels.
  Kind kind = Kind::Tap;
};

// A static one of these adds controls that are not on a canvas, such as 3D buttons.
struct PlaytestControls {
  explicit PlaytestControls(std::function<void(std::vector<Control>&)> addControls);
};

std::vector<Control> ReachableControls();
// The on-screen point of the area, nearest its centre, at which a touch would work.
std::optional<Vector2> FindTouchPoint(Rect area, const std::function<bool(Vector2)>& works);
// The texts on and inside the object, joined by blanks.
std::string LabelOf(const SceneObject& object);

}  // namespace tg
