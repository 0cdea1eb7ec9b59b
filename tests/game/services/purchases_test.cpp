/*
 * Follows a payment from the store's notice to the grant in the profile, the save files and the
 * closing FinishTransaction. ScriptedStore lets a test report payments itself and records which
 * ones the handler finishes. The fixture sets up just the early listener and leaves
 * IAPHandler::Initialize to the tests, so a payment can also arrive before it. A payment is
 * finished once its grant is saved; until then the store keeps it and can report it again. The
 * last tests run the local practice store, first under the handler and then on its own across
 * simulated starts.
 */
#include <signal.h>
#include <sys/resource.h>

#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile.h"
#include "game/profile/saving/file_handler.h"
#include "game/profile/saving/save_chunk.h"
#include "game/profile/saving/saving_handler.h"
#include "game/services/iap_handler.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/services/trigger_scrap_bundle_offer.h"
#include "platform/local/local_support.h"
#include "services_fixture.h"

namespace tg {
namespace {

using Profile = PlayerProfileHandler;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr double kDay = 24 * 3600;

// Purchase does nothing by itself; the tests report payments through Complete. Finished ids are
// kept in order with repeats, so a test can see how often each was finished.
struct ScriptedStore : PurchaseService {
  void SetListener(Listener newListener) override { listener = newListener; }
  void Initialize() override {}
  bool IsInitialized() const override { return true; }
  std::optional<StoreProduct> FindProduct(const std::string& name) const override {
    return StoreProduct{name, "id"};
  }
  std::optional<LocalizedProduct> GetLocalizedData(const std::string&) const override { return {}; }
  void Purchase(const std::string&) override {}
  void FinishTransaction(const std::string& transactionId) override {
    finished.push_back(transactionId);
  }
  void ContinuePromotedPurchases() override {}
  void RestorePurchases() override {}

  Listener listener;
  std::vector<std::string> finished;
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
  Complete("Motherload", "a");
  // Before Initialize the payment is held back and the balance stays at its starting 50. The two
  // reports then become one grant of 4600 and one finish.
  EXPECT_EQ(PremiumAndScrap(), std::pair(50, 0));
  IAPHandler::Initialize();
  EXPECT_EQ(PremiumAndScrap(), std::pair(4650, 0));
  EXPECT_THAT(store->finished, ElementsAre("a"));

  std::vector<int> scrapAtResult;
  // The repeat of payment a that follows must not answer this request, or scrapAtResult would
  // begin with 0. The callback runs once, for b, when its 320 scrap is already in the profile; c
  // is granted without it.
  IAPHandler::PurchaseProduct(IAPProductTypes::ScrapTier1, [&](bool, auto, auto) {
    scrapAtResult.push_back(Profile::GetPlayerProfile_Scrap());
  });
  Complete("Motherload", "a");
  for (const char* transaction : {"b", "b", "c"}) Complete("Hunk O' Metal", transaction);
  EXPECT_EQ(PremiumAndScrap(), std::pair(4650, 640));
  EXPECT_THAT(scrapAtResult, ElementsAre(320));
  EXPECT_THAT(store->finished, ElementsAre("a", "a", "b", "b", "c"))
      << "a payment reported again is finished again, in case the store missed it";
}

TEST_F(PurchasesTest, APaymentStaysWithTheStoreUntilEverySaveFileHoldsItsGrant) {
  IAPHandler::Initialize();
  SavingHandler::RestrictSaving();  // As while a lesson runs.
  Complete("Some Chunks", "a");
  Complete("Some Chunks", "a");
  EXPECT_EQ(PremiumAndScrap(), std::pair(75, 0));
  SavingHandler::LiftSavingRestriction();

  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the signal
  // ignored the write fails with an error instead, much as on a full disk.
  signal(SIGXFSZ, SIG_IGN);
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // The hard limit is kept as it was, because an unprivileged process could not raise it again
  // afterwards.
  const rlimit full{1000, roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  Profile::ChangePlayerProfile_Money(1);
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error saving")));
  Wait(1);
  Do("press OK");
  EXPECT_THAT(store->finished, IsEmpty());

  // This first good save still leaves the older file without the grant. The next one replaces that
  // file too, so payment a is finished after the second.
  Profile::ChangePlayerProfile_Money(1);
  EXPECT_THAT(store->finished, IsEmpty()) << "the older file, which a load falls back on, lacks it";
  Profile::ChangePlayerProfile_Money(1);
  EXPECT_THAT(store->finished, ElementsAre("a"));
  for (const std::string& file : ListFiles(dataFolder.Path())) {
    if (!file.ends_with(".froot")) continue;
    PlayerProfile saved;
    const std::string bytes = ReadFile(dataFolder.Path() + "/" + file).value_or("");
    ASSERT_TRUE(saved.LoadFromChunk(*FileHandler::GetChunkFromBytes(AsBytes(bytes))));
    EXPECT_TRUE(saved.HasGrantedTransaction("a"));
    EXPECT_EQ(saved.GetPremium(), 75);
  }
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
  // Read straight from the disk with no further change to the profile, so the purchase itself must
  // have saved the claim.
  LimitedTimeOfferProfile saved;
  saved.LoadFromChunk(*FileHandler::LoadChunkFromFile()->FindChunk("limitedTimeOfferProfile"));
  EXPECT_TRUE(saved.OfferClaimed(IAPProductTypes::StarterPack));

  Complete("Starter Pack", "b");
  // 160 premium on top of the starting 50, and 400 scrap, granted for a alone. Payment b gives
  // nothing but is finished, or the store would keep reporting it.
  EXPECT_EQ(PremiumAndScrap(), std::pair(210, 400));
  EXPECT_TRUE(Profile::GetDogBonusProfile().IsDogBonusActive());
  EXPECT_THAT(store->finished, ElementsAre("a", "b")) << "nothing more is owed for the second";

  Complete("Some Chunks", "c");
  EXPECT_EQ(PremiumAndScrap(), std::pair(235, 400));
}

TEST_F(PurchasesTest, OnlyTheLatestGrantsAreSaved) {
  PlayerProfile& profile = Profile::GetPlayerProfile();
  std::vector<std::string> granted;
  EXPECT_FALSE(profile.GetSavableChunk().GetData("grantedTransactions", granted))
      << "a profile that never bought is saved as before";

  const int kept = static_cast<int>(PlayerProfile::kGrantedTransactionsKept);
  // Runs up to kept inclusive, which is one payment more than is saved, so the oldest, 0, has to
  // drop out.
  for (int payment = 0; payment <= kept; ++payment)
    profile.AddGrantedTransaction(std::to_string(payment));
  PlayerProfile reloaded;
  ASSERT_TRUE(reloaded.LoadFromChunk(profile.GetSavableChunk()));
  EXPECT_FALSE(reloaded.HasGrantedTransaction("0"));
  EXPECT_TRUE(reloaded.HasGrantedTransaction("1"));
  EXPECT_TRUE(reloaded.HasGrantedTransaction(std::to_string(kept)));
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
  // With no limit the time left would now be 10 days and 10 s; it is held to the offer's own three
  // days.
  Time::Skip(-10 * kDay);
  EXPECT_NEAR(reloaded.GetTimeLeftOnOffer(reloaded.GetAvailableOffers()[0]).count(), 3 * kDay, 1)
      << "a clock set back lengthens no offer";
  Time::Skip(10 * kDay);

  Time::Skip(11);
  EXPECT_TRUE(offers.GetAvailableOffers().empty());
  // The clock stands at 3 days and 1 s after the first trigger. This skip takes it to 6 days less
  // 9 s, and the last one to 6 days and 1 s, so the bundle comes three days after the offer ends.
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
  // Cancelling and going back both answer false and grant nothing; the one purchase adds 160 to
  // the starting 50.
  EXPECT_THAT(results, ElementsAre(false, false, true));
  EXPECT_EQ(Profile::GetPlayerProfile_Premium(), 210);
}

}  // namespace
}  // namespace tg

namespace tg {
namespace {

// The practice store as the game meets it at each start: new, with its record on the disk.
class PracticeStoreTest : public ServicesTest {
 protected:
  // The payments that a new start reports, as "product transaction".
  std::vector<std::string> StartAndListen() {
    PlatformServices start;
    AddLocalStore(start);
    stores.push_back(start.purchases);  // Kept, since a store's answers may still be on their way.
    heard.clear();
    Store().SetListener([this](const StoreNotice& notice) {
      if (notice.kind == StoreNoticeKind::PurchaseCompleted)
        heard.push_back(notice.product.name + " " + notice.transactionId);
    });
    Store().Initialize();
    RunFrames(2);
    return heard;
  }
  // The transaction.
  std::string Buy(const std::string& name) {
    heard.clear();
    Store().Purchase(name);
    Wait(0.5);
    Do("press Buy");
    RunFrames(2);
    // An entry is the name, a space and the id, so for "Some Chunks", 11 characters long, the id
    // starts at index 12. Hearing no payment, or more than one, gives an empty string.
    return heard.size() == 1 ? heard[0].substr(name.size() + 1) : "";
  }
  PurchaseService& Store() { return *stores.back(); }

  std::vector<std::shared_ptr<PurchaseService>> stores;
  std::vector<std::string> heard;
};

TEST_F(PracticeStoreTest, ReportsAPaymentAtEveryStartUntilItIsFinished) {
  EXPECT_THAT(StartAndListen(), IsEmpty());
  const std::string first = Buy("Some Chunks");
  const std::string second = Buy("Starter Pack");
  EXPECT_THAT(StartAndListen(), ElementsAre("Some Chunks " + first, "Starter Pack " + second));
  EXPECT_THAT(StartAndListen(), ElementsAre("Some Chunks " + first, "Starter Pack " + second));

  Store().FinishTransaction(first);
  RunFrames(1);
  EXPECT_THAT(StartAndListen(), ElementsAre("Starter Pack " + second));
  // The first payment is finished and no longer reported, and still its id must not be given out
  // again, or a new payment could pass for one already granted.
  const std::string third = Buy("Some Chunks");
  EXPECT_NE(third, first) << "no two payments share an id, across starts too";
  EXPECT_NE(third, second);
}

}  // namespace
}  // namespace tg
