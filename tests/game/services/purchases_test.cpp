#include "game/profile/dog_bonus_profile.h"
#include "game/profile/saving/file_handler.h"
#include "game/profile/saving/save_chunk.h"
#include "game/services/iap_handler.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/services/trigger_scrap_bundle_offer.h"
#include "services_fixture.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;
using testing::ElementsAre;

constexpr double kDay = 24 * 3600;

struct ScriptedStore : PurchaseService {
  void SetListener(Listener newListener) override { listener = newListener; }
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  std::optional<StoreProduct> FindProduct(const std::string& name) const override {
    return StoreProduct{name, "id"};
  }
  std::optional<LocalizedProduct> GetLocalizedData(const std::string&) const override { return {}; }
  void Purchase(const std::string&) override {}
  void ContinuePromotedPurchases() override {}
  void RestorePurchases() override {}

  Listener listener;
};

class PurchasesTest : public ServicesTest {
 protected:
  PurchasesTest() {
    Platform().purchases = store;
    IAPHandler::ListenForPreInitPurchases();
  }

  void Complete(const std::string& name, const std::string& transaction) {
    NotifyFromAnotherThread(
        store->listener,
        StoreNotice{StoreNoticeKind::PurchaseCompleted, {name, "id"}, transaction});
    RunFrames(1);
  }
  static std::pair<int, int> PremiumAndScrap() {
    return {Profile::GetPlayerProfile_Premium(), Profile::GetPlayerProfile_Scrap()};
  }

  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
};

TEST_F(PurchasesTest, EachPaymentIsGrantedOnceHoweverEarlyOrOftenItIsReported) {
  Complete("Motherload", "a");
  EXPECT_EQ(PremiumAndScrap(), std::pair(50, 0));
  IAPHandler::Initialize();
  EXPECT_EQ(PremiumAndScrap(), std::pair(4650, 0));

  std::vector<int> scrapAtResult;
  IAPHandler::PurchaseProduct(IAPProductTypes::ScrapTier1, [&](bool, auto, auto) {
    scrapAtResult.push_back(Profile::GetPlayerProfile_Scrap());
  });
  Complete("Motherload", "a");
  for (const char* transaction : {"b", "b", "c"}) Complete("Hunk O' Metal", transaction);
  EXPECT_EQ(PremiumAndScrap(), std::pair(4650, 640));
  EXPECT_THAT(scrapAtResult, ElementsAre(320));
}

TEST_F(PurchasesTest, AnUnknownProductGrantsNothing) {
  IAPHandler::Initialize();
  Complete("Golden Turnip", "a");
  EXPECT_THAT(TakeErrors(), ElementsAre("Error - not a product type!: Golden Turnip"));
  EXPECT_EQ(PremiumAndScrap(), std::pair(50, 0));
  EXPECT_FALSE(Profile::GetPlayerProfile_HasPurchasedIAP());
}

TEST_F(PurchasesTest, TheStarterPackIsSoldOnceAndItsClaimIsSavedWithIt) {
  IAPHandler::Initialize();
  Profile::SetPlayerProfile_HasPurchasedIAP(true);
  Complete("Starter Pack", "a");
  LimitedTimeOfferProfile saved;
  saved.LoadFromChunk(*FileHandler::LoadChunkFromFile()->FindChunk("limitedTimeOfferProfile"));
  EXPECT_TRUE(saved.OfferClaimed(IAPProductTypes::StarterPack));

  Complete("Starter Pack", "b");
  EXPECT_EQ(PremiumAndScrap(), std::pair(210, 400));
  EXPECT_TRUE(Profile::GetDogBonusProfile().IsDogBonusActive());
}

TEST_F(PurchasesTest, AnOfferRunsForItsDaysFromTheFirstTriggerAndTheBundleFollows) {
  LimitedTimeOfferProfile& offers = Profile::GetLimitedTimeOfferProfile();
  offers.TriggerLimitedTimeOffer(LimitedTimeOfferType::StarterPack);
  Time::Skip(3 * kDay - 10);
  offers.TriggerLimitedTimeOffer(LimitedTimeOfferType::StarterPack);

  LimitedTimeOfferProfile reloaded;
  reloaded.LoadFromChunk(offers.GetSavableChunk());
  ASSERT_EQ(reloaded.GetAvailableOffers().size(), 1);
  EXPECT_NEAR(reloaded.GetTimeLeftOnOffer(reloaded.GetAvailableOffers()[0]).count(), 10, 1);
  Time::Skip(-10 * kDay);
  EXPECT_NEAR(reloaded.GetTimeLeftOnOffer(reloaded.GetAvailableOffers()[0]).count(), 3 * kDay, 1)
      << "a clock set back lengthens no offer";
  Time::Skip(10 * kDay);

  Time::Skip(11);
  EXPECT_TRUE(offers.GetAvailableOffers().empty());
  Time::Skip(3 * kDay - 10);
  EXPECT_FALSE(TriggerScrapBundleOffer::IsTimeToTriggerScrapBundle());
  Time::Skip(10);
  EXPECT_TRUE(TriggerScrapBundleOffer::IsTimeToTriggerScrapBundle());
}

TEST_F(ServicesTest, ThePracticeStoreGrantsOnlyWhatItsSheetConfirms) {
  IAPHandler::Initialize();
  std::vector<bool> results;
  for (const char* command : {"press Cancel", "back", "press Buy"}) {
    IAPHandler::PurchaseProduct(IAPProductTypes::CurrencyTeir2,
                                [&](bool success, auto, auto) { results.push_back(success); });
    Wait(0.5);
    Do(command);
    RunFrames(2);
  }
  EXPECT_THAT(results, ElementsAre(false, false, true));
  EXPECT_EQ(Profile::GetPlayerProfile_Premium(), 210);
}

}  // namespace
}  // namespace tg
