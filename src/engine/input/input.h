// This frame's touches and keys.
#pragma once

#include <span>
#include <string>

#include "engine/base/event.h"
#include "engine/base/math.h"

namespace tg {

// A touch that is taken away, as by a loss of focus, ends as Canceled.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;  // Pixels from the bottom left.
  Vector2 delta;     // Since the previous frame.

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

enum class Key { Back, Left, Right, Enter, Backspace };

class Input {
 public:
  // For system dialogues: while this has listeners, they alone hear the back key, on its release.
  static inline Event<> OnBackIntercepted;

  // In the order in which they began. A touch is listed for one last frame as it ends.
  static std::span<const Touch> Touches();
  static bool WasPressed(Key key);
  static bool WasReleased(Key key);
  static const std::string& TypedText();

  // For hosts. What they report shows from the next frame; however quick a tap is, its
  // beginning and its end get a frame each.
  static void FingerDown(int fingerId, Vector2 position);
  static void FingerMove(int fingerId, Vector2 position);
  static void FingerUp(int fingerId);
  static void CancelTouches();
  static void PressKey(Key key);
  static void ReleaseKey(Key key);
  static void Type(const std::string& text);
  static void BeginFrame();
};

}  // namespace tg
