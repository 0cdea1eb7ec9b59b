/*
 * Follows one finger from press to release and turns it into calls on handler components. Dispatch
 * either looks for a touch that has just begun or hands the held finger to Follow, which leads on
 * to Move and Release. They share `hold`, which is filled by Press and emptied by Release; Follow,
 * Move and Release read it unchecked and so need it filled. The objects that hear the press and
 * the drag are chosen once, at the press, by climbing from the topmost element under the finger.
 */
#include "engine/ui/pointer.h"

#include "engine/base/device.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"

namespace tg {
namespace {

// In canvas units.
constexpr float kDragThreshold = 20;
// Longer than the drag threshold, so it matters where no drag can start: there a finger may wander
// this far and still click.
constexpr float kLongestClickTravel = 120;

// Only one finger at a time holds an element, so two buttons can never be pressed together.
struct Hold {
  int fingerId = 0;
  Vector2 start{0};
  Ref<Camera> camera;
  Ref<SceneObject> pressed;
  Ref<SceneObject> dragged;
  bool isDragging = false;
};

std::optional<Hold> hold;
bool isEnabled = true;

// Widgets come last: their actions may switch off the very object whose sound is still to play.
template <class Handler>
std::vector<Component*> HandlersOn(const SceneObject* object) {
  std::vector<Component*> handlers;
  if (!object) return handlers;
  for (const auto& component : object->Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) {
      handlers.push_back(component.get());
    }
  }
  std::stable_partition(handlers.begin(), handlers.end(),
                        [](Component* c) { return !dynamic_cast<Widget*>(c); });
  return handlers;
}

template <class Handler>
void Send(const SceneObject* object, void (Handler::*call)(const PointerEvent&),
          const PointerEvent& event) {
  // The handlers are gathered before the first call, so one that adds components does not disturb
  // the loop. A null object has none, and nothing is sent.
  for (Component* component : HandlersOn<Handler>(object)) {
    (dynamic_cast<Handler*>(component)->*call)(event);
  }
}

bool StopsTouches(const UiElement& element) {
  return element.StopsTouches() || dynamic_cast<const IPointerHandler*>(&element) ||
         dynamic_cast<const IDragHandler*>(&element);
}

void Press(const Touch& touch) {
  SceneObject* touched = Pointer::ObjectAt(touch.position);
  SceneObject* pressed = Pointer::PressTarget(touched);
  SceneObject* dragged = Pointer::DragTarget(touched);
  // Nothing touched also ends here, so `touched` is not null below. Without a hold, a later touch
  // in the same frame may still press.
  if (!pressed && !dragged) return;
  Camera* camera = Canvas::Above(touched)->GetCamera();
  hold = Hold{touch.fingerId, touch.position, camera, pressed, dragged};
  Send(pressed, &IPointerHandler::OnPointerDown, {touch.position, {}, touch.position, camera});
}

// Dividing by the scale turns pixels into canvas units: 60 pixels at a scale of 3 are 20, just
// enough to drag.
float Travel(const PointerEvent& event) {
  return glm::distance(event.position, event.pressPosition) / Canvas::ScaleFactor();
}

void Move(const PointerEvent& event) {
  if (!hold->dragged) return;
  if (!hold->isDragging) {
    if (Travel(event) < kDragThreshold) return;
    hold->isDragging = true;
    // When another object takes the drag, the pressed one hears its release now and is forgotten,
    // so Release sends it neither a second one nor a click. An object that handles both stays
    // pressed.
    if (hold->pressed != hold->dragged) {
      Send(std::exchange(hold->pressed, nullptr), &IPointerHandler::OnPointerUp, event);
    }
    Send(hold->dragged, &IDragHandler::OnBeginDrag, event);
  }
  Send(hold->dragged, &IDragHandler::OnDrag, event);
}

void Release(const PointerEvent& event, bool mayClick) {
  const Hold ended = *std::exchange(hold, std::nullopt);
  // Decided before any handler runs, since OnPointerUp may move or hide what is under the finger.
  const bool clicks = mayClick && !ended.isDragging && Travel(event) < kLongestClickTravel &&
                      Pointer::PressTarget(Pointer::ObjectAt(event.position)) == ended.pressed;
  Send(ended.pressed, &IPointerHandler::OnPointerUp, event);
  if (clicks) Send(ended.pressed, &IPointerHandler::OnPointerClick, event);
  if (ended.isDragging) Send(ended.dragged, &IDragHandler::OnEndDrag, event);
}

void Follow(std::span<const Touch> touches) {
  const auto touch = std::ranges::find(touches, hold->fingerId, &Touch::fingerId);
  // The finger has gone from the list without a last position, so the press point stands in and no
  // click follows.
  if (touch == touches.end()) return Release({hold->start, {}, hold->start, hold->camera}, false);
  const PointerEvent event{touch->position, touch->delta, hold->start, hold->camera};
  // Switching the pointer off in mid-press takes effect here: the element hears the release, and
  // the end of a drag, but no click.
  if (!isEnabled) return Release(event, false);
  // Movement comes before the release, so a quick flick that ends in this frame can still become a
  // drag instead of a click.
  if (touch->delta != Vector2(0)) Move(event);
  if (touch->IsOver()) Release(event, touch->phase == TouchPhase::Ended);
}

}  // namespace

SceneObject* Pointer::ObjectAt(Vector2 screen) {
  SceneObject* topmost = nullptr;
  std::tuple<float, int, float> topmostRank;
  for (const Canvas* canvas : Canvas::Roots()) {
    if (!canvas->IsShown()) continue;
    const Camera* camera = canvas->GetCamera();
    // A canvas without a camera ranks above those of all cameras with a finite depth.
    const float layer = camera ? camera->depth : kInfinity;
    const float distance =
        camera ? glm::dot(canvas->Object()->Position() - camera->Object()->Position(),
                          camera->Object()->Forward())
               : 0;
    if (distance < 0) continue;
    canvas->Visit([&](UiElement& element, const Inherited& inherited) {
      // Compared from left to right: camera depth, then sorting order, then nearness. On a tie the
      // element visited later wins.
      const std::tuple rank(layer, inherited.sortingOrder, -distance);
      if (!inherited.takesTouches || (topmost && rank < topmostRank)) return;
      if (!StopsTouches(element) || (inherited.clip && !inherited.clip->Contains(screen))) return;
      if (!element.GetRectTransform()->ContainsScreenPoint(screen)) return;
      topmost = element.Object();
      topmostRank = rank;
    });
  }
  return topmost;
}

SceneObject* Pointer::PressTarget(SceneObject* touched) {
  while (touched && HandlersOn<IPointerHandler>(touched).empty()) touched = touched->Parent();
  return touched;
}

SceneObject* Pointer::DragTarget(SceneObject* touched) {
  const auto takesDrags = [](Component* c) { return dynamic_cast<IDragHandler*>(c)->TakesDrags(); };
  // An object without drag handlers is passed over like one whose handlers all decline.
  while (touched && std::ranges::none_of(HandlersOn<IDragHandler>(touched), takesDrags)) {
    touched = touched->Parent();
  }
  return touched;
}

void Pointer::SetEnabled(bool enabled) { isEnabled = enabled; }
bool Pointer::IsEnabled() { return isEnabled; }

void Pointer::Dispatch() {
  if (hold) return Follow(Input::Touches());
  for (const Touch& touch : Input::Touches()) {
    // Only a touch that begins now can press. A second finger that came down during a hold is
    // therefore not picked up when the first one lifts.
    if (isEnabled && !hold && touch.phase == TouchPhase::Began) Press(touch);
  }
}

}  // namespace tg
