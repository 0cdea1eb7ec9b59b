// One operation for each analytics event, and the start of attribution and push messaging.
#pragma once

#include "engine/scene/component.h"
#include "game/services/analytics_bands.h"
#include "platform/measurement.h"

namespace tg {

// Declared only, since this header takes them by reference; a source file that reads their members
// has to include their definitions.
class Fruit;
class FruitTree;
struct MountInfo;

// Its one instance exists only to listen to the attribution service.
class AnalyticsHandler : public Component, public AnalyticsBands, public AttributionListener {
 public:
  // Calls back once, on the main thread, when the push-messaging check has ended in any way.
  static void InitAnalyticsAndMessaging(std::function<void()> callback);
  // Purchases are reported only while tracking is on.
  static void EnableIAPTracking() { IAPTrackingEnabled = true; }
  // IAPHandler turns tracking off when it begins to listen for early purchases and when a restore
  // starts, and on again when the store reports that a restore has ended. Purchases delivered in
  // between go unreported.
  static void DisableIAPTracking() { IAPTrackingEnabled = false; }

  static void IsTestUser(bool testUser);
  static void SessionOpen_LocalTime(UtcTime time);
  static void SessionClose(int lengthInSeconds, int compostCount);

  static void Tutorial_Start(const std::string& tutorialId);
  static void Tutorial_Complete(const std::string& tutorialId);
  static void Tutorial_Intro_BeginRoll();
  static void Tutorial_Intro_BeginJump();
  static void Tutorial_Intro_CompleteJump();
  static void Tutorial_Intro_Death();

  static void OutOfGameRewarder_Money_Boost_Ad_Offer();
  static void OutOfGameRewarder_Money_Boost_Ad_Start(float baseRewardRatio);
  static void OutOfGameRewarder_Money_Boost_Ad_Complete(float baseRewardRatio);
  static void InGameRewarder_Money_Boost_Ad_Offer();
  static void InGameRewarder_Money_Boost_Ad_Start();
  static void InGameRewarder_Money_Boost_Ad_Complete();
  static void InGameRewarder_Scrap_Boost_Ad_Offer();
  static void InGameRewarder_Scrap_Boost_Ad_Start();
  static void InGameRewarder_Scrap_Boost_Ad_Complete();
  static void InGameRewarder_Premium_Boost_Ad_Offer();
  static void InGameRewarder_Premium_Boost_Ad_Start();
  static void InGameRewarder_Premium_Boost_Ad_Complete();

  // The store's free-currency ads share the placement of the dog house's scrap boost.
  static void Store_FreeCurrency_Ad_Offer();
  static void Store_FreeCurrency_Ad_Start();
  static void Store_FreeCurrency_Ad_Complete();
  static void Store_FreeCurrency(const std::string& currencyChosen);
  static void IAP_Store_Visited(int timesVisited);
  // IAPHandler calls this before the payout, and only after ruling out payments granted before,
  // offers already claimed and unknown products, so none of these is counted. The price is passed
  // as text, apart from its currency code; without localized store data both come from a default
  // LocalizedProduct.
  static void ProductPurchased(const std::string& productID, const std::string& price,
                               const std::string& currency);

  // Three floats stand side by side, so the compiler accepts them in the wrong order: air time
  // first, then the wall-ride distance, then the distance travelled.
  static void GameOver(float airTimeInSeconds, float wallRideDistance, float distanceTravelled,
                       int cannonLevel, int scrapCollected);
  static void Market_Sell(float distanceTravelled, const Fruit& fruit, int freshnessRemaining);
  static void Market_Boost_Money_Premium(float saleValueRatio);
  static void Market_Boost_Ad_Offer();
  // The ratio is a whole number here, unlike in Market_Boost_Money_Premium: a float of 1.5 would
  // be cut to 1 on the way in.
  static void Market_Boost_Ad_Start(int saleValueRatio);
  static void Market_Boost_Ad_Complete(int saleValueRatio);
  static void OnDeath(const std::string& chunkConfiguration);
  static void OnDeath_Sell(const Fruit& fruit, int revives);
  static void OnDeath_Revive_Ad_Offer();
  static void OnDeath_Revive_Ad_Start(int previousRevives, float distanceTravelled);
  static void OnDeath_Revive_Ad_Complete(int previousRevives, float distanceTravelled);
  static void OnDeath_Revive_IAP(int previousRevives, float distanceTravelled);

  static void Orchard_Instagrow(int premiumBeforePurchase);
  static void Orchard_UpgradeTreeCapacity(const FruitTree& tree);
  static void Orchard_UpgradeTreeHealth(const FruitTree& tree);
  static void Orchard_UpgradeTreeGrowTime(const FruitTree& tree);
  // The tree being replaced comes first; both have the same type, so exchanging the two compiles
  // unnoticed.
  static void Orchard_SwapTree(const FruitTree& oldTree, const FruitTree& newTree);
  static void Orchard_BuyTreeSlot(int slotIndex, int treeStoreTierUnlocked);
  static void Orchard_BuyTree(const FruitTree& tree);
  static void Orchard_UnlockTreeTier(int treeStoreTierUnlocked);

  static void Fruit_Shared();
  static void Challenge_LevelUp(const std::string& fruitType, int levelAchieved);
  static void Garage_PurchaseMount(const MountInfo& mount, int treeStoreTierUnlocked);
  static void Cannon_LevelUp(int levelAchieved, int treeStoreTierUnlocked);
  static void ZuzoRozovu_Death();
  static void ZuzoRozovu_Dunk(const std::string& truckType);

  // The attribution service is given this object as its listener, but nothing here uses its
  // answers. The object also carries the routine that limits the push-messaging check.
  void onConversionDataSuccess(const std::string&) override {}
  void onConversionDataFail(const std::string&) override {}
  void onAppOpenAttribution(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}

 private:
  // One flag for the whole process. It starts as false, so purchases go unreported until
  // EnableIAPTracking is called.
  static inline bool IAPTrackingEnabled = false;
};

}  // namespace tg
