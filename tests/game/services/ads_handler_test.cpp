#include "game/services/ads_handler.h"

#include "platform/ads.h"
#include "services_fixture.h"

namespace tg {
namespace {

using enum AdNoticeKind;
using testing::ElementsAre;

// Always has an ad, and says only what the test makes it say.
struct ScriptedAds : AdService {
  void SetListener(Listener newListener) override { listener = newListener; }
  void EnableManualRewardedLoading() override {}
  // Answers before it returns, so the listener has to be set by then.
  void Initialize(const std::string&) override { listener({Initialized}); }
  void ValidateIntegration() override {}
  void SetAppPaused(bool) override {}
  void LoadRewarded() override {}
  bool IsRewardedAvailable() const override { return hasAds; }
  void ShowRewarded() override {}
  void LoadInterstitial() override {}
  bool IsInterstitialReady() const override { return hasAds; }
  void ShowInterstitial() override { ++interstitialsShown; }

  Listener listener;
  bool hasAds = true;
  int interstitialsShown = 0;
};

class AdsTest : public ServicesTest {
 protected:
  AdsTest() {
    Platform().ads = ads;
    AdsHandler::Initialize();
    RunFrames(1);
  }

  void Notify(AdNoticeKind kind) { NotifyFromAnotherThread(ads->listener, AdNotice{kind}); }
  void ShowRewarded() {
    AdsHandler::ShowRewardedAd([this](bool success) { outcomes.push_back(success); });
  }
  static bool IsCovered() { return Scenes::Root()->Find("Ad Cover")->IsActive(); }

  // Leaves the play-time clock a second past the interval.
  static void ExpectInterstitialDueIn(double seconds) {
    Time::Skip(seconds - 1);
    EXPECT_FALSE(AdsHandler::ShouldShowInterstitialAd()) << seconds;
    Time::Skip(2);
    EXPECT_TRUE(AdsHandler::ShouldShowInterstitialAd()) << seconds;
  }

  std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
  std::vector<bool> outcomes;
};

TEST_F(AdsTest, ARewardedAdEndsOnceWhateverTheNotices) {
  struct Case {
    const char* name;
    std::vector<AdNoticeKind> notices;
    double gapSeconds;
    bool earned;
  };
  // The gap is waited after each notice. A reward may trail the close by 2.3 s and still pay,
  // while at 2.6 s it is lost. That lost reward reaches the handler with no request open, and the
  // next case checks that it is not credited to the new one. The last two cases rely on the
  // handler ending the request by itself.
  const Case cases[] = {
      {"in order", {Rewarded, RewardedClosed}, 0.1, true},
      {"repeated", {Rewarded, Rewarded, RewardedClosed, RewardedClosed, Rewarded}, 0.3, true},
      {"skipped", {RewardedClosed}, 0, false},
      {"late reward", {RewardedClosed, Rewarded}, 2.3, true},
      {"too late", {RewardedClosed, Rewarded}, 2.6, false},
      {"skipped after a stray reward", {RewardedClosed}, 0, false},
      {"failed", {RewardedShowFailed, Rewarded, RewardedClosed}, 0, false},
      {"failure after the close", {Rewarded, RewardedClosed, RewardedShowFailed}, 0, true},
      {"never closes", {Rewarded}, 0, true},
      {"silent", {}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    outcomes.clear();
    ASSERT_TRUE(AdsHandler::CanShowRewardedAd());
    ShowRewarded();
    EXPECT_TRUE(IsCovered());
    for (const AdNoticeKind notice : c.notices) {
      Notify(notice);
      Wait(c.gapSeconds);
    }
    Wait(40);
    EXPECT_THAT(outcomes, ElementsAre(c.earned));
    EXPECT_FALSE(IsCovered());
  }
}

TEST_F(AdsTest, ARequestWithNoAdToShowFails) {
  ads->hasAds = false;
  ShowRewarded();
  Wait(10);
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_FALSE(IsCovered());
}

TEST_F(AdsTest, ARequestDuringTheCleanUpIsRefusedAndLeavesNoCover) {
  ShowRewarded();
  Notify(Rewarded);
  Notify(RewardedClosed);
  Wait(0.2);
  // The first request has not finished its clean-up, so this one logs an error and adds no outcome
  // of its own.
  ShowRewarded();
  EXPECT_EQ(TakeErrors().size(), 1);
  Wait(1);
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_FALSE(IsCovered());
}

TEST_F(AdsTest, InterstitialsKeepToTheirIntervalOfPlayTime) {
  Do("away 500");
  // The 500 s away do not count as play time: at 79 s in the game no ad is due, at 81 s one is.
  ExpectInterstitialDueIn(80);
  AdsHandler::ShowInterstitialAd();
  EXPECT_EQ(ads->interstitialsShown, 1);
  Notify(InterstitialClosed);
  Wait(0.6);
  EXPECT_FALSE(IsCovered());
  ExpectInterstitialDueIn(120);

  // An ad is due at this point, so it is the skip that keeps ShowInterstitialAd from showing one,
  // and the next wait is 300 s.
  AdsHandler::SkipInterstitialBecauseOfMarketBoost();
  AdsHandler::ShowInterstitialAd();
  EXPECT_EQ(ads->interstitialsShown, 1);
  ExpectInterstitialDueIn(300);

  AdsHandler::ResetInterstitialAdTimer();
  AdsHandler::GiveCreditForReviveAdWatch();
  AdsHandler::GiveCreditForReviveAdWatch();
  ExpectInterstitialDueIn(360);

  // An ad is due here too, so the false comes from the purchase and not from the clock.
  PlayerProfileHandler::SetPlayerProfile_HasPurchasedIAP(true);
  EXPECT_FALSE(AdsHandler::ShouldShowInterstitialAd());
}

TEST_F(ServicesTest, ThePlaceholderAdPaysOnlyWhenWatchedToItsEnd) {
  AdsHandler::Initialize();
  std::vector<bool> outcomes;
  for (const char* command : {"wait 5", "press Skip", "back"}) {
    Wait(1);
    AdsHandler::ShowRewardedAd([&](bool success) { outcomes.push_back(success); });
    Wait(0.5);
    Do(command);
    Wait(3.5);
  }
  EXPECT_THAT(outcomes, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace tg
