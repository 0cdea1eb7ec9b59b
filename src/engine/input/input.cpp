/*
 * Gathers what hosts report between frames and turns it into a state of touches and keys for one
 * frame. Finger reports wait in a queue, keys and text in a second set; BeginFrame swaps in the
 * keys, then replays the queue onto the listed touches through Apply. The queue stops at the first
 * report that must wait, which keeps the later ones in order behind it.
 */
#include "engine/input/input.h"

#include <deque>
#include <utility>
#include <vector>

namespace tg {
namespace {

struct Keys {
  unsigned pressed = 0;
  unsigned released = 0;
  std::string typed;
};

std::vector<Touch> touches;
std::deque<Touch> reports;
Keys keys;
Keys nextKeys;

unsigned Bit(Key key) { return 1u << static_cast<int>(key); }

// False if the report must wait, because its finger has already begun or ended in this frame.
bool Apply(const Touch& report) {
  const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    // A report for an unlisted finger is dropped unless it begins a touch, as when CancelTouches
    // has discarded the beginning.
    if (report.phase == TouchPhase::Began) touches.push_back(report);
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (report.IsOver()) {
    touch->phase = report.phase;
  } else if (report.position != touch->position) {
    touch->phase = TouchPhase::Moved;
    // Moves within a frame add up: from 10 to 13 and on to 18 gives a delta of 8.
    touch->delta += report.position - std::exchange(touch->position, report.position);
  }
  return true;
}

void InterceptBack() {
  // Read before the bits are cleared, since WasReleased looks at the same bits.
  const bool wasReleased = Input::WasReleased(Key::Back);
  keys.pressed &= ~Bit(Key::Back);
  keys.released &= ~Bit(Key::Back);
  if (wasReleased) Input::OnBackIntercepted.Raise();
}

}  // namespace

std::span<const Touch> Input::Touches() { return touches; }
bool Input::WasPressed(Key key) { return keys.pressed & Bit(key); }
bool Input::WasReleased(Key key) { return keys.released & Bit(key); }
const std::string& Input::TypedText() { return keys.typed; }

void Input::FingerDown(int fingerId, Vector2 position) {
  reports.push_back({fingerId, TouchPhase::Began, position});
}

void Input::FingerMove(int fingerId, Vector2 position) {
  reports.push_back({fingerId, TouchPhase::Moved, position});
}

void Input::FingerUp(int fingerId) { reports.push_back({fingerId, TouchPhase::Ended}); }

void Input::CancelTouches() {
  reports.clear();
  for (const Touch& touch : touches) reports.push_back({touch.fingerId, TouchPhase::Canceled});
}

void Input::PressKey(Key key) { nextKeys.pressed |= Bit(key); }
void Input::ReleaseKey(Key key) { nextKeys.released |= Bit(key); }
void Input::Type(const std::string& text) { nextKeys.typed += text; }

void Input::BeginFrame() {
  keys = std::exchange(nextKeys, {});
  if (OnBackIntercepted.HasListeners()) InterceptBack();
  std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
  for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  while (!reports.empty() && Apply(reports.front())) reports.pop_front();
}

}  // namespace tg
