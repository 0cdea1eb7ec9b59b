// The base of animators, particle systems, trails and tweens: advanced once a frame, after the
// routines, and only while it has something to do.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Effect : public Component {
 public:
  // Real time goes on while the game is paused.
  void SetRealTime(bool on) { realTime = on; }
  bool IsRealTime() const { return realTime; }

  // The frame loop's.
  static void AdvanceAll();
  static int AwakeCount();

 protected:
  // From now on `Advance` is called in every frame, until it answers false or this is disabled.
  void Wake();
  virtual bool Advance(float seconds) = 0;

  bool realTime = false;

 private:
  bool isListed = false;
  bool wasWoken = false;
};

}  // namespace tg
