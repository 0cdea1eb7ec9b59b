// Asks for a rating at a happy moment, within the limits that the rating profile keeps.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class RatingHandler {
 public:
  static void QueueRatingAsk() { isRatingAskQueued = true; }
  static bool IsRatingAskQueued() { return isRatingAskQueued; }
  static void ShowRateGamePopupIfPossible();
  static void CallCustomPopUpIfAvailable();
  static void CustomPopUpAddressed(bool rated);
  static void CallStoreReviewPopUpIfAvailable();

 private:
  static inline bool isRatingAskQueued = false;
};

// Marks a screen on which a queued ask may be shown.
class RatingAskIfQueued : public Component {
 public:
  void OnStart() override;
};

}  // namespace tg
