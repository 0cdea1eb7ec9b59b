/*
 * Shows the game's own rating pop-up and records the answer. A queued ask waits in a static flag
 * until a RatingAskIfQueued component starts; the flag is then consumed and the rating profile
 * decides whether the pop-up appears. The answer comes back through CustomPopUpAddressed.
 * CallStoreReviewPopUpIfAvailable is a separate path to the platform's dialog and touches neither
 * the flag nor the profile.
 */
#include "game/services/rating_handler.h"

#include "engine/text/localization.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/answer_pop_ups.h"
#include "game/services/rating_profile.h"
#include "game/ui/effects/standard_canvases.h"
#include "platform/platform.h"
#include "platform/system_dialogs.h"

namespace tg {

REGISTER_COMPONENT(RatingAskIfQueued);

void RatingAskIfQueued::OnStart() {
  if (RatingHandler::IsRatingAskQueued()) RatingHandler::ShowRateGamePopupIfPossible();
}

void RatingHandler::ShowRateGamePopupIfPossible() {
  // Cleared whether or not a pop-up follows, so an ask that the profile refuses is not kept for a
  // later screen.
  isRatingAskQueued = false;
  CallCustomPopUpIfAvailable();
}

void RatingHandler::CallCustomPopUpIfAvailable() {
  if (!PlayerProfileHandler::GetRatingProfile().CanAskForRating()) return;
  auto* popUp = ComponentOf<CustomRatingPopUp>(StandardCanvasLoader::CreateCustomRatingPopUp());
  if (popUp) popUp->ListenForPopUpAddressed(CustomPopUpAddressed);
}

void RatingHandler::CustomPopUpAddressed(bool rated) {
  RatingProfile& rating = PlayerProfileHandler::GetRatingProfile();
  // An ask is counted when it is answered, not when it is shown.
  rating.RecordRatingAsked();
  if (rated) rating.DisableRatingAsking();
  PlayerProfileHandler::SavePlayerProfile();
}

void RatingHandler::CallStoreReviewPopUpIfAvailable() {
  if (!Platform().review->CanRequestRating()) return;
  const auto text = [](const char* term) { return Localization::GetTranslation(term); };
  Platform().review->RequestRating(
      {text("RatingDialog/Title"), text("RatingDialog/Message"), text("RatingDialog/LowRating"),
       text("RatingDialog/HighRating"), text("RatingDialog/Postpone"), text("RatingDialog/Refuse"),
       text("RatingDialog/Rate"), text("RatingDialog/Cancel"), text("RatingDialog/Feedback")});
}

}  // namespace tg
