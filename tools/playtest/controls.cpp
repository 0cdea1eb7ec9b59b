/*
 * Works out what a finger could use by asking the pointer's own routing where a touch would land,
 * rather than trusting that an object is there. ReachableControls walks the canvases in scene
 * order, then lets each registered source add what lies outside them. The report lists the result
 * along with the texts in view, and `press` searches the same list before it taps. Points are kept
 * in pixels and divided by the screen's size for reports and taps.
 */
#include "playtest/controls.h"

#include "engine/base/device.h"
#include "engine/base/lasting.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/widgets.h"
#include "playtest/playtest.h"

namespace tg {
namespace {

// Filled by static PlaytestControls objects, whose order across source files is not fixed, so
// nothing may count on the order of the sources.
Lasting<std::vector<std::function<void(std::vector<Control>&)>>> controlSources;

// Rectangles that do not meet give a negative size, which HasArea turns down: 0 to 10 and 20 to 30
// give 20 to 10.
Rect Overlap(const Rect& a, const Rect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect OnScreen(const Rect& rect) { return Overlap(rect, {Vector2(0), Screen::Size()}); }

bool HasArea(const Rect& rect) { return rect.Width() > 0 && rect.Height() > 0; }

// Everything that could catch a touch on the object's behalf.
Rect TouchArea(const SceneObject& object) {
  if (auto* own = object.GetComponent<UiElement>()) return own->GetRectTransform()->ScreenRect();
  // Starts inside out, so the first part replaces it whole. With no parts it stays that way and no
  // touch point is found.
  Rect area{Vector2(kInfinity), Vector2(-kInfinity)};
  for (const UiElement* element : object.GetComponentsInChildren<UiElement>()) {
    const Rect part = element->GetRectTransform()->ScreenRect();
    area = {glm::min(area.min, part.min), glm::max(area.max, part.max)};
  }
  return area;
}

std::optional<Control> AsControl(SceneObject* object) {
  const auto* widget = object->GetComponent<Widget>();
  const auto* view = object->GetComponent<ScrollView>();
  // A disabled widget, or a scroll view whose content already fits, would do nothing when touched.
  if ((widget && !widget->IsInteractable()) || (view && !view->HasRoomToScroll())) return {};
  const bool drags = Pointer::DragTarget(object) == object;
  const auto targetOf = drags ? Pointer::DragTarget : Pointer::PressTarget;
  // A touch here would be handed to another object, which is listed in its own right if it is
  // usable.
  if (targetOf(object) != object) return {};
  // The object must also win the touch at some point; one that is wholly covered finds none and is
  // left out.
  const std::optional<Vector2> point = FindTouchPoint(
      TouchArea(*object), [&](Vector2 at) { return targetOf(Pointer::ObjectAt(at)) == object; });
  if (!point) return {};
  // A scroll view's label would run together the texts of all it contains.
  return Control{object, view ? "" : LabelOf(*object), *point,
                 drags ? Control::Kind::Drag : Control::Kind::Tap};
}

void AddControlsWithin(SceneObject* object, std::vector<Control>& controls) {
  if (!object->IsActive()) return;
  if (object->GetComponent<IPointerHandler>() || object->GetComponent<IDragHandler>()) {
    if (const std::optional<Control> control = AsControl(object)) controls.push_back(*control);
  }
  for (SceneObject* child : object->Children()) AddControlsWithin(child, controls);
}

// In the scene's order, but without searching the thousands of objects that lead to no canvas.
void AddCanvasControls(std::vector<Control>& controls) {
  // Holds each root canvas and all its ancestors, so the search enters only branches that end in
  // one.
  std::set<const SceneObject*> leadToACanvas;
  for (const Canvas* canvas : Canvas::Roots()) {
    for (const SceneObject* at = canvas->Object(); at; at = at->Parent()) leadToACanvas.insert(at);
  }
  const std::function<void(SceneObject*)> search = [&](SceneObject* object) {
    // Everything below is searched in full from here, nested canvases included.
    if (object->GetComponent<Canvas>()) return AddControlsWithin(object, controls);
    for (SceneObject* child : object->Children()) {
      if (leadToACanvas.contains(child)) search(child);
    }
  };
  search(Scenes::Root());
}

// Building each graphic, as drawing would, also brings out text that overflows.
std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const Canvas* canvas : Canvas::Roots()) {
    if (!canvas->IsShown()) continue;
    canvas->Visit([&](UiElement& element, const Inherited& inherited) {
      auto* graphic = dynamic_cast<Graphic*>(&element);
      if (!graphic || inherited.tint.a * graphic->GetColor().a <= 0) return;
      const Rect area = OnScreen(element.GetRectTransform()->ScreenRect());
      const std::string text(Trim(graphic->VisibleText()));
      // Without a clip the area is compared with itself, so only the screen limits it.
      if (text.empty() || !HasArea(Overlap(area, inherited.clip.value_or(area)))) return;
      graphic->GetMesh();
      texts.push_back(text);
    });
  }
  return texts;
}

// By name or the end of its path first; then by its whole label, or any one of its texts.
const Control* FindControl(const std::vector<Control>& controls, const std::string& wanted) {
  const auto isWanted = [&](std::string_view text) {
    return ToLowerAscii(Trim(text)) == ToLowerAscii(wanted);
  };
  // The added slashes make whole names match: "Play" finds "Menu/Play" but not "Menu/AutoPlay".
  // Unlike the texts, paths must match in case.
  const std::function<bool(const Control&)> tests[] = {
      [&](const Control& c) { return ("/" + c.object->Path()).ends_with("/" + wanted); },
      [&](const Control& c) { return isWanted(c.label); },
      [&](const Control& c) {
        // Scroll views have an empty label, and this keeps them from answering to a text on
        // something inside them.
        return !c.label.empty() && std::ranges::any_of(c.object->GetComponentsInChildren<Graphic>(),
                                                       isWanted, &Graphic::VisibleText);
      }};
  for (const auto& test : tests) {
    if (const auto found = std::ranges::find_if(controls, test); found != controls.end()) {
      // Points into the caller's list, which must outlive it.
      return &*found;
    }
  }
  return nullptr;
}

const PlaytestReport kReport([](Json& state) {
  state["texts"] = VisibleTexts();
  state["controls"] = Json::array();
  for (const Control& control : ReachableControls()) {
    const Vector2 fraction = control.point / Screen::Size();
    state["controls"].push_back({{"name", control.object->Name()},
                                 {"label", control.label},
                                 {"x", std::round(fraction.x * 1e4) / 1e4},
                                 {"y", std::round(fraction.y * 1e4) / 1e4},
                                 {"kind", control.kind == Control::Kind::Tap ? "tap" : "drag"}});
  }
});

const PlaytestCommand kPress("press", [](Arguments& in, Json&) {
  const std::string wanted = in.Rest();
  const std::vector<Control> controls = ReachableControls();
  if (const Control* control = FindControl(controls, wanted)) {
    return Playtest::Tap(control->point / Screen::Size());
  }
  std::string names;
  for (const Control& control : controls) names += " '" + control.object->Name() + "'";
  throw CommandError("no finger can reach '" + wanted + "'; within reach:" + names);
});

// type TEXT
const PlaytestCommand kType("type", [](Arguments& in, Json&) {
  Input::Type(in.Rest());
  Playtest::RunFrame();
});

}  // namespace

PlaytestControls::PlaytestControls(std::function<void(std::vector<Control>&)> addControls) {
  controlSources->push_back(std::move(addControls));
}

std::vector<Control> ReachableControls() {
  std::vector<Control> controls;
  // While the pointer is off no canvas answers a touch, but the other sources are still asked and
  // judge for themselves.
  if (Pointer::IsEnabled()) AddCanvasControls(controls);
  for (const auto& addControls : *controlSources) addControls(controls);
  return controls;
}

std::optional<Vector2> FindTouchPoint(Rect area, const std::function<bool(Vector2)>& works) {
  // The middle comes first, then the rest of its row, then the other rows, 25 points at most.
  // Across 100 to 300 the order is 200, 160, 240, 116, 284.
  constexpr float kFractions[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
  // Clipping first keeps the tries on the visible part, even when the true centre is off the
  // screen.
  area = OnScreen(area);
  if (!HasArea(area)) return std::nullopt;
  for (float y : kFractions) {
    for (float x : kFractions) {
      const Vector2 point = area.min + area.Size() * Vector2(x, y);
      if (works(point)) return point;
    }
  }
  return std::nullopt;
}

std::string LabelOf(const SceneObject& object) {
  std::string label;
  for (Graphic* graphic : object.GetComponentsInChildren<Graphic>()) {
    const std::string text(Trim(graphic->VisibleText()));
    if (!text.empty() && graphic->IsEnabled()) label += (label.empty() ? "" : " ") + text;
  }
  return label;
}

}  // namespace tg
