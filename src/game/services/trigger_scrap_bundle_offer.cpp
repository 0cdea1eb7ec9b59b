/*
 * Starts the scrap bundle offer when the component starts, provided no other offer is available
 * and the starter pack was first offered long enough ago.
 */
#include "game/services/trigger_scrap_bundle_offer.h"

#include "game/profile/player_profile_handler.h"
#include "game/services/limited_time_offer_profile.h"

namespace tg {

constexpr std::chrono::days kWaitAfterStarterPack{6};

REGISTER_COMPONENT(TriggerScrapBundleOffer);

bool TriggerScrapBundleOffer::IsTimeToTriggerScrapBundle() {
  LimitedTimeOfferProfile& offers = PlayerProfileHandler::GetLimitedTimeOfferProfile();
  // The comparison is strict: exactly six days is still too early. The wait runs from when the
  // starter pack was first offered, not from when that offer ended.
  return offers.GetAvailableOffers().empty() &&
         offers.GetTimeSinceFirstOffered(LimitedTimeOfferType::StarterPack) > kWaitAfterStarterPack;
}

void TriggerScrapBundleOffer::OnStart() {
  if (!IsTimeToTriggerScrapBundle()) return;
  PlayerProfileHandler::GetLimitedTimeOfferProfile().TriggerLimitedTimeOffer(
      LimitedTimeOfferType::ScrapBundle);
}

}  // namespace tg
