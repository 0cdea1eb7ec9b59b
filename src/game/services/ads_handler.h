// The game's one door to the ad service: rewarded ads, and the rules for interstitials.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class AdsHandler : public Component, public Singleton<AdsHandler> {
 public:
  using RewardedAdCompleted = std::function<void(bool success)>;

  static constexpr int AdRewardMultiplier = 2;

  // Before the component exists, this takes effect when it is created.
  static void Initialize();

  static bool CanShowRewardedAd();
  static bool IsRewardedAdReady();
  // Calls back once, seconds later (so capture a Ref, not `this`), unless another ad is running.
  static void ShowRewardedAd(RewardedAdCompleted completedCallback);

  static bool CanShowInterstitialAd();
  static bool IsInterstitialAdReady();
  static bool ShouldShowInterstitialAd();
  // A one-shot listener for the scene handler's load-complete event.
  static void ShowInterstitialAd();

  static bool HasEverPurchasedAnIAP();
  static void LoadRewardedAd();
  static void LoadInterstitialAd();
  static void ResetInterstitialAdTimer();
  static void IncreaseInterstitialAdTimer();
  static void GiveCreditForReviveAdWatch();
  static void SkipInterstitialBecauseOfMarketBoost();

  static void TurnOnCoverCanvas();
  static void TurnOffCoverCanvas();
  static void SwitchOffGameAudio();
  static void RestoreGameAudio();
  static Routine PostAdCleanUp();

  // The outcome of a rewarded ad comes after its cover has gone. Until then neither a tap nor the
  // back key may close the page that is to pay the reward.
  void HoldInput(bool held);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnAppPause(bool paused) override;

 private:
  std::vector<const Template*> adNetworkTemplates;
  Ref<SceneObject> coverCanvas;
  Ref<SceneObject> touchGuard;
};

}  // namespace tg
