/*
 * Remembers when each offer type was first triggered and works out from a table asset which
 * products are still on sale. GetAvailableOffers joins the parts: it loads the table through
 * CheckForDictionary, requires the store to be ready, filters each triggered type by its age and
 * drops claimed products. Triggering and claiming raise their events only when they add something
 * new. Start times and claims go into the save chunk; the table does not.
 */
#include "game/services/limited_time_offer_profile.h"

#include "engine/assets/fields.h"
#include "game/core/asset_loader.h"
#include "game/core/date_time_utilities.h"
#include "game/profile/saving/save_chunk.h"
#include "game/services/iap_handler.h"

namespace tg {

using std::chrono::days;

REGISTER_ASSET(LimitedTimeOfferDictionary);

void LimitedTimeOfferInfo::Describe(Fields& fields) {
  REQUIRED_FIELD(offerID);
  REQUIRED_FIELD(offerType);
  REQUIRED_FIELD(product);
  REQUIRED_FIELD(daysAvailable);
}

void LimitedTimeOfferDictionary::Describe(Fields& fields) { REQUIRED_FIELD(LimitedTimeOffers); }

namespace {

// A clock set back before the first offer counts as no time, as everywhere else.
LimitedTimeOfferProfile::TimeSpan Since(UtcTime time) {
  // The explicit type turns the clock difference into seconds held as a double and lets {} stand
  // for zero.
  return std::max<LimitedTimeOfferProfile::TimeSpan>(Time::Utc() - time, {});
}

}  // namespace

std::vector<LimitedTimeOfferInfo> LimitedTimeOfferDictionary::GetUnExpiredOffers(
    LimitedTimeOfferType type, UtcTime timeOffered) const {
  // Days are rounded down. With daysAvailable at 3, an offer aged 2.9 days counts as 2 and is
  // kept; at 3 full days it is dropped, which is also when GetTimeLeftOnOffer reaches zero.
  const auto daysElapsed = std::chrono::duration_cast<days>(Since(timeOffered)).count();
  std::vector<LimitedTimeOfferInfo> offers;
  for (const LimitedTimeOfferInfo& offer : LimitedTimeOffers) {
    if (offer.offerType == type && daysElapsed < offer.daysAvailable) offers.push_back(offer);
  }
  return offers;
}

bool LimitedTimeOfferDictionary::IsProductLimitedTimeOffer(IAPProductTypes product) const {
  return std::ranges::count(LimitedTimeOffers, product, &LimitedTimeOfferInfo::product) > 0;
}

void LimitedTimeOfferProfile::TriggerLimitedTimeOffer(LimitedTimeOfferType type) {
  // emplace leaves an existing time alone, so a repeated trigger neither restarts the days nor
  // raises the event.
  if (offerTimes.emplace(type, Time::Utc()).second) OnNewOfferAvailable.Raise();
}

std::vector<LimitedTimeOfferInfo> LimitedTimeOfferProfile::GetAvailableOffers() {
  if (!CheckForDictionary() || !IAPHandler::IsReady()) return {};
  std::vector<LimitedTimeOfferInfo> offers;
  // The map runs in enum order, so StarterPack offers come before ScrapBundle ones; within a type
  // the table's order is kept.
  for (const auto& [type, timeOffered] : offerTimes) {
    for (const auto& offer : offerDictionary->GetUnExpiredOffers(type, timeOffered)) {
      if (!OfferClaimed(offer.product)) offers.push_back(offer);
    }
  }
  return offers;
}

LimitedTimeOfferProfile::TimeSpan LimitedTimeOfferProfile::GetTimeLeftOnOffer(
    const LimitedTimeOfferInfo& offer) const {
  if (!offerTimes.contains(offer.offerType)) return {};
  // An offer of 3 days first made 1.5 days ago has 129600 seconds left.
  const TimeSpan left = days(offer.daysAvailable) - GetTimeSinceFirstOffered(offer.offerType);
  return std::max(left, TimeSpan::zero());
}

LimitedTimeOfferProfile::TimeSpan LimitedTimeOfferProfile::GetTimeSinceFirstOffered(
    LimitedTimeOfferType type) const {
  // Zero therefore means either never triggered or triggered just now.
  if (!offerTimes.contains(type)) return {};
  return Since(offerTimes.at(type));
}

bool LimitedTimeOfferProfile::IsProductLimitedTimeOffer(IAPProductTypes product) {
  return CheckForDictionary() && offerDictionary->IsProductLimitedTimeOffer(product);
}

bool LimitedTimeOfferProfile::OfferClaimed(IAPProductTypes product) const {
  // Claims are kept as enum names, so reordering the enum keeps old saves valid, while renaming a
  // product would lose its claim.
  return std::ranges::count(claimedOffers, EnumName(product)) > 0;
}

void LimitedTimeOfferProfile::ClaimOffer(IAPProductTypes product) {
  if (OfferClaimed(product)) return;
  claimedOffers.push_back(EnumName(product));
  OnOfferClaimed.Raise();
}

SaveChunk LimitedTimeOfferProfile::GetSavableChunk() const {
  SaveChunk times;
  for (const auto& [type, time] : offerTimes) {
    times.UpdateData(EnumName(type),
                     DateTimeUtilities::Format(std::chrono::floor<std::chrono::seconds>(time)));
  }
  SaveChunk chunk;
  chunk.UpdateData("offerTimes", std::move(times));
  chunk.UpdateData("claimedOffers", claimedOffers);
  return chunk;
}

void LimitedTimeOfferProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("claimedOffers", claimedOffers);
  const SaveChunk* times = chunk.FindChunk("offerTimes");
  if (!times) return;
  // Types are listed by hand: a new one must be added here, or its time would be saved but not
  // restored.
  for (const auto type : {LimitedTimeOfferType::StarterPack, LimitedTimeOfferType::ScrapBundle}) {
    std::string text;
    times->GetData(EnumName(type), text);
    // A time that does not parse is skipped, and the type keeps whatever offerTimes already held.
    if (const auto time = DateTimeUtilities::TryParse(text)) offerTimes[type] = *time;
  }
}

bool LimitedTimeOfferProfile::CheckForDictionary() {
  // While the load yields null, the next call tries again.
  if (!offerDictionary) offerDictionary = AssetLoader::LoadLimitedTimeOfferDictionary();
  return offerDictionary != nullptr;
}

}  // namespace tg
