// Products that are on sale for only a few days: their table, and what the player has been offered.
#pragma once

#include <map>

#include "engine/assets/asset.h"
#include "engine/base/event.h"
#include "engine/base/time.h"
#include "game/services/iap_product_types.h"

namespace tg {

class SaveChunk;

enum class LimitedTimeOfferType { StarterPack, ScrapBundle, NumberOfOfferTypes };

struct LimitedTimeOfferInfo {
  std::string offerID;
  LimitedTimeOfferType offerType = LimitedTimeOfferType::StarterPack;
  IAPProductTypes product = IAPProductTypes::StarterPack;
  int daysAvailable = 0;

  void Describe(Fields& fields);
};

class LimitedTimeOfferDictionary : public Asset {
 public:
  std::vector<LimitedTimeOfferInfo> GetUnExpiredOffers(LimitedTimeOfferType type,
                                                       UtcTime timeOffered) const;
  bool IsProductLimitedTimeOffer(IAPProductTypes product) const;

  void Describe(Fields& fields) override;

  std::vector<LimitedTimeOfferInfo> LimitedTimeOffers;
};

// Neither a trigger nor a claim saves by itself.
class LimitedTimeOfferProfile {
 public:
  using TimeSpan = std::chrono::duration<double>;  // Seconds.
  using OfferClaimedAction = Event<>;
  using OfferAvailableAction = Event<>;

  OfferClaimedAction OnOfferClaimed;
  OfferAvailableAction OnNewOfferAvailable;

  // Starts the offer's days, the first time only.
  void TriggerLimitedTimeOffer(LimitedTimeOfferType type);
  // None while the store is not ready. The store screen shows the first.
  std::vector<LimitedTimeOfferInfo> GetAvailableOffers();
  TimeSpan GetTimeLeftOnOffer(const LimitedTimeOfferInfo& offer) const;
  TimeSpan GetTimeSinceFirstOffered(LimitedTimeOfferType type) const;

  bool IsProductLimitedTimeOffer(IAPProductTypes product);
  bool OfferClaimed(IAPProductTypes product) const;
  void ClaimOffer(IAPProductTypes product);

  SaveChunk GetSavableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  bool CheckForDictionary();

  const LimitedTimeOfferDictionary* offerDictionary = nullptr;
  std::map<LimitedTimeOfferType, UtcTime> offerTimes;
  std::vector<std::string> claimedOffers;
};

}  // namespace tg
