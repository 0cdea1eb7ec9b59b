/*
 * Runs rewarded and interstitial ads as routines that start an ad, wait for the ad service's
 * notices and then clean up. HandleNotice and the routines meet in the file-level state:
 * adOnScreen says which ad is awaited, and lastAdRewardedState holds its verdict. showAdRoutine
 * lets one flow run at a time until PostAdCleanUp clears it. Interstitials also depend on a
 * stopwatch of play time and an interval that grows after a revive ad or a market boost. The waits
 * have time limits, so a notice that never comes cannot leave the game covered.
 */
#include "game/services/ads_handler.h"

#include <thread>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/game_settings.h"
#include "game/core/scene_handler.h"
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/service_waits.h"
#include "game/tutorial/tutorial_handler.h"
#include "platform/ads.h"
#include "platform/build_settings.h"
#include "platform/platform.h"

namespace tg {
namespace {

// Seconds of play between interstitials.
constexpr float firstInterstitialTimer = 80;
// Applies once an interstitial flow has finished in this session, even if no ad became ready.
constexpr float secondInterstitialTimer = 120;
// Added to the current interval as a credit, not used as an interval of its own.
constexpr float rewardedAdInterstitialTimer = 180;
constexpr float runtimeInterstitialTimerLimit = 360;

// Real seconds with the app in front; a full-screen ad normally puts it in the background.
constexpr float kAvailabilityWait = 5;
// Ends the wait when the close notice never arrives.
constexpr float kLongestAd = 30;
// The reward notice may come after the close notice, so the flow waits this much longer for it.
constexpr float kLateRewardWait = 2.5f;
constexpr float kCleanUpDelay = 0.5f;

enum class AdOnScreen { None, Rewarded, Interstitial };

// Remembers an Initialize call made before the component existed; OnCreated then acts on it.
bool canInitWhenCreated = false;
AdsHandler::RewardedAdCompleted OnRewardedAdCompleted;
RoutineHandle showAdRoutine;
// Set just before an ad is shown, and back to None by the first notice that ends it or by the time
// limit.
AdOnScreen adOnScreen = AdOnScreen::None;
// Empty means no verdict yet, which differs from false, a failed show.
std::optional<bool> lastAdRewardedState;
Stopwatch interstitialStopwatch;
bool isServiceStarted = false;
// Stays false until StartInterstitials finds a player who has not paid, so returning from a pause
// does not start the stopwatch before then.
bool isPlayTimeCounted = false;
bool firstInterstitialOfSession = true;
float runtimeInterstitialTimer = 0;
bool hasMarketBoosted = false;

AdService& Ads() { return *Platform().ads; }

Routine UntilAdEnds() {
  co_await UntilOrTimeOut([] { return adOnScreen == AdOnScreen::None; }, kLongestAd);
  if (adOnScreen != AdOnScreen::None) LogWarning("[AdsHandler] The ad never closed.");
  // After a time-out this makes a late close notice harmless, since EndAd no longer finds a
  // matching ad.
  adOnScreen = AdOnScreen::None;
}

Routine RewardedFlow() {
  co_await UntilOrTimeOut(AdsHandler::IsRewardedAdReady, kAvailabilityWait);
  bool success = false;
  if (AdsHandler::IsRewardedAdReady()) {
    LogInfo("[AdsHandler] Showing a rewarded ad.");
    // Drops any verdict left by an earlier ad, which would otherwise be taken as this ad's result.
    lastAdRewardedState.reset();
    adOnScreen = AdOnScreen::Rewarded;
    Ads().ShowRewarded();
    co_await UntilAdEnds();
    // A failed show has already stored false and passes at once; an ad closed without a reward
    // uses up the full 2.5 seconds.
    co_await UntilOrTimeOut([] { return lastAdRewardedState.has_value(); }, kLateRewardWait);
    // No verdict by now counts as no reward. The exchange also empties the state for the next ad.
    success = std::exchange(lastAdRewardedState, {}).value_or(false);
  }
  LogInfo("[AdsHandler] Rewarded ad ended, reward earned: {}", success);
  co_await AdsHandler::PostAdCleanUp();
  AdsHandler::instance->HoldInput(false);
  // The callback is taken out before it is called, so it can itself start another rewarded ad
  // without its new callback being wiped.
  if (const auto completed = std::exchange(OnRewardedAdCompleted, {})) completed(success);
}

void RestartIntervalAfterInterstitial() {
  if (AdsHandler::HasEverPurchasedAnIAP()) {
    return LogInfo("[AdsHandler] User is monetized, they do not get interstitial ads.");
  }
  // Must come before the reset, which reads this flag to choose 120 seconds instead of 80.
  firstInterstitialOfSession = false;
  AdsHandler::ResetInterstitialAdTimer();
  AdsHandler::LoadInterstitialAd();
}

Routine InterstitialFlow() {
  LogInfo("[AdsHandler] Showing an interstitial ad.");
  AdsHandler::TurnOnCoverCanvas();
  if (!AdsHandler::IsInterstitialAdReady()) {
    LogInfo("[AdsHandler] No Interstitial Ad ready, loading one now.");
    Ads().LoadInterstitial();
  }
  // Covers both cases: an ad that was ready passes straight through, and one just requested gets
  // up to five seconds to load.
  co_await UntilOrTimeOut(AdsHandler::IsInterstitialAdReady, kAvailabilityWait);
  if (AdsHandler::IsInterstitialAdReady()) {
    adOnScreen = AdOnScreen::Interstitial;
    Ads().ShowInterstitial();
    co_await UntilAdEnds();
  }
  // Runs whether or not an ad was shown, so a failed load also starts a new interval instead of a
  // retry at the next chance.
  RestartIntervalAfterInterstitial();
  co_await AdsHandler::PostAdCleanUp();
}

Routine StartInterstitials() {
  // The purchase check below reads the profile, so it has to wait until that is loaded.
  co_await Until(PlayerProfileHandler::IsInitialized);
  if (AdsHandler::HasEverPurchasedAnIAP()) co_return;
  isPlayTimeCounted = true;
  firstInterstitialOfSession = true;
  AdsHandler::ResetInterstitialAdTimer();
  AdsHandler::LoadInterstitialAd();
}

// Only the first notice that ends an ad counts.
bool EndAd(AdOnScreen kind) {
  if (adOnScreen != kind) return false;
  adOnScreen = AdOnScreen::None;
  return true;
}

void LogShowFailure(const AdNotice& notice) {
  LogWarning("[AdsHandler] {}: {} {}", EnumName(notice.kind), notice.errorCode,
             notice.errorDescription);
}

void HandleNotice(const AdNotice& notice) {
  switch (notice.kind) {
    case AdNoticeKind::Initialized:
      // A routine needs the component to run on, whereas loading a rewarded ad does not.
      if (AdsHandler::instance) AdsHandler::instance->StartRoutine(StartInterstitials());
      return AdsHandler::LoadRewardedAd();
    case AdNoticeKind::RewardedUnavailable:
      // Manual loading is switched on in StartService, so the next ad has to be requested here.
      return AdsHandler::LoadRewardedAd();
    case AdNoticeKind::Rewarded:
      // Keeps an earlier verdict: once a show has failed, a later reward notice cannot turn it
      // into a success.
      if (!lastAdRewardedState) lastAdRewardedState = true;
      return;
    case AdNoticeKind::RewardedClosed:
      EndAd(AdOnScreen::Rewarded);
      return;
    case AdNoticeKind::RewardedShowFailed:
      // The verdict is set only if this notice ended the ad, so a failure reported after a
      // time-out changes nothing.
      if (EndAd(AdOnScreen::Rewarded)) lastAdRewardedState = false;
      return LogShowFailure(notice);
    case AdNoticeKind::InterstitialClosed:
      EndAd(AdOnScreen::Interstitial);
      return;
    case AdNoticeKind::InterstitialShowFailed:
      EndAd(AdOnScreen::Interstitial);
      return LogShowFailure(notice);
    case AdNoticeKind::RewardedAvailable:
    case AdNoticeKind::RewardedOpened:
    case AdNoticeKind::InterstitialReady:
      return LogInfo("[AdsHandler] {}", EnumName(notice.kind));
  }
}

void StartService() {
  LogInfo("[AdsHandler] Starting on thread {}",
          std::hash<std::thread::id>()(std::this_thread::get_id()));
  isServiceStarted = true;
  // Set before Initialize so that the Initialized notice, which starts the loading, finds its
  // listener. The state it changes has no locks, hence the main thread.
  Ads().SetListener(OnMainThread(HandleNotice));
  Ads().EnableManualRewardedLoading();
  Ads().Initialize(kTargetPlatform == TargetPlatform::Android
                       ? BuildSettings::adNetworkAppKeyAndroid
                       : BuildSettings::adNetworkAppKeyIos);
  if (BuildSettings::isDevelopmentBuild) {
    LogInfo("[AdsHandler] Development build: validating the integration.");
    Ads().ValidateIntegration();
  }
}

}  // namespace

REGISTER_COMPONENT(AdsHandler);

void AdsHandler::Describe(Fields& fields) {
  FIELD(adNetworkTemplates);
  FIELD(coverCanvas);
  FIELD(touchGuard);
}

void AdsHandler::OnCreated() {
  // A second component removes itself and leaves the first in charge.
  if (!ClaimInstance()) return Remove();
  if (canInitWhenCreated) Initialize();
}

void AdsHandler::OnAppPause(bool paused) {
  if (isServiceStarted) Ads().SetAppPaused(paused);
  // Time in the background does not count as play, so it brings the next interstitial no closer.
  if (paused) interstitialStopwatch.Stop();
  if (!paused && isPlayTimeCounted) interstitialStopwatch.Start();
  LogInfo("[AdsHandler] Play time: {:.1f} s", interstitialStopwatch.ElapsedSeconds());
}

void AdsHandler::HoldInput(bool held) {
  if (touchGuard) touchGuard->SetActive(held);
  // Removing first keeps repeated calls from piling up handlers. The empty handler swallows the
  // back key.
  Input::OnBackIntercepted.RemoveAll(this);
  if (held) Input::OnBackIntercepted.Add(this, [] {});
}

void AdsHandler::Initialize() {
  if (!instance) {
    canInitWhenCreated = true;
    return LogWarning("[AdsHandler] No instance, will init when one is made.");
  }
  for (const Template* support : instance->adNetworkTemplates) {
    // Looks for the object by name, so that a second Initialize does not create it twice.
    if (!Scenes::Root()->Find(support->Name())) Instantiate(support);
  }
  StartService();
}

bool AdsHandler::CanShowRewardedAd() { return !showAdRoutine.IsRunning() && IsRewardedAdReady(); }

bool AdsHandler::IsRewardedAdReady() { return Ads().IsRewardedAvailable(); }

void AdsHandler::ShowRewardedAd(RewardedAdCompleted completedCallback) {
  if (showAdRoutine.IsRunning()) return LogError("[AdsHandler] An ad is already being shown.");
  // Without a component no flow can run, so the caller hears false at once instead of waiting for
  // ever.
  if (!instance) {
    LogError("[AdsHandler] There is no AdsHandler instance.");
    if (completedCallback) completedCallback(false);
    return;
  }
  TurnOnCoverCanvas();
  SwitchOffGameAudio();
  instance->HoldInput(true);
  OnRewardedAdCompleted = std::move(completedCallback);
  showAdRoutine = instance->StartRoutine(RewardedFlow());
}

bool AdsHandler::CanShowInterstitialAd() {
  return !showAdRoutine.IsRunning() && IsInterstitialAdReady();
}

bool AdsHandler::IsInterstitialAdReady() { return Ads().IsInterstitialReady(); }

// Tutorials, a pending market boost and any purchase each rule an interstitial out; otherwise play
// time must exceed the current interval.
bool AdsHandler::ShouldShowInterstitialAd() {
  const bool isMonetized = HasEverPurchasedAnIAP();
  if (TutorialHandler::IsInTutorial()) return false;
  if (hasMarketBoosted) {
    LogInfo(
        "[AdsHandler] ShouldShowInterstitialAd(), returning false because the user market "
        "boosted.");
    return false;
  }
  if (isMonetized) {
    LogInfo(
        "[AdsHandler] ShouldShowInterstitialAd(), returning false because the user isMonetized, "
        "or we had an error with the stopwatch.");
    return false;
  }
  const double played = interstitialStopwatch.ElapsedSeconds();
  LogInfo("[AdsHandler] Played {:.1f} s of {} s.", played, runtimeInterstitialTimer);
  return played > runtimeInterstitialTimer;
}

void AdsHandler::ShowInterstitialAd() {
  const bool can = CanShowInterstitialAd();
  const bool should = ShouldShowInterstitialAd();
  LogInfo("[AdsHandler] Interstitial: can show {}, should show {}", can, should);
  if (can && should && instance) showAdRoutine = instance->StartRoutine(InterstitialFlow());
  // Read after the decision above, so a boost holds back one interstitial and is then used up. The
  // new interval is the base plus 180, for example 80 + 180 = 260 seconds.
  if (std::exchange(hasMarketBoosted, false)) {
    ResetInterstitialAdTimer();
    IncreaseInterstitialAdTimer();
  }
  SceneHandler::OnSceneLoadComplete_RemoveListener(ShowInterstitialAd);
}

bool AdsHandler::HasEverPurchasedAnIAP() {
  const bool hasPaid = PlayerProfileHandler::GetDogBonusProfile().IsDogBonusActive() ||
                       PlayerProfileHandler::GetPlayerProfile_HasPurchasedIAP();
  LogInfo("[AdsHandler] Has ever purchased: {}", hasPaid);
  return hasPaid;
}

void AdsHandler::LoadRewardedAd() {
  if (IsRewardedAdReady()) return LogInfo("[AdsHandler] A rewarded ad is already loaded.");
  LogInfo("[AdsHandler] Loading a rewarded ad.");
  Ads().LoadRewarded();
}

void AdsHandler::LoadInterstitialAd() {
  if (IsInterstitialAdReady()) return LogInfo("[AdsHandler] An interstitial is already loaded.");
  LogInfo("[AdsHandler] Loading an interstitial.");
  Ads().LoadInterstitial();
}

// Also discards any credit added so far, because the interval goes back to its base value.
void AdsHandler::ResetInterstitialAdTimer() {
  runtimeInterstitialTimer =
      firstInterstitialOfSession ? firstInterstitialTimer : secondInterstitialTimer;
  interstitialStopwatch.Restart();
}

void AdsHandler::IncreaseInterstitialAdTimer() {
  // From 120, one credit gives 300; a second would give 480 and is cut to 360.
  runtimeInterstitialTimer = std::min(runtimeInterstitialTimer + rewardedAdInterstitialTimer,
                                      runtimeInterstitialTimerLimit);
  LogInfo("[AdsHandler] Interstitial interval: {} s", runtimeInterstitialTimer);
}

void AdsHandler::GiveCreditForReviveAdWatch() {
  if (!HasEverPurchasedAnIAP()) IncreaseInterstitialAdTimer();
}

void AdsHandler::SkipInterstitialBecauseOfMarketBoost() {
  if (!HasEverPurchasedAnIAP()) hasMarketBoosted = true;
}

void AdsHandler::TurnOnCoverCanvas() {
  if (instance && instance->coverCanvas) instance->coverCanvas->SetActive(true);
}

void AdsHandler::TurnOffCoverCanvas() {
  if (instance && instance->coverCanvas) instance->coverCanvas->SetActive(false);
}

void AdsHandler::SwitchOffGameAudio() {
  AudioManager::SetMusicOnOff(false);
  AudioManager::SetSoundEffectsOnoff(false);
}

void AdsHandler::RestoreGameAudio() {
  // Takes the player's settings, not the state before the ad, so music turned off by choice stays
  // off.
  AudioManager::SetMusicOnOff(GameSettings::GetMusicStatus());
  AudioManager::SetSoundEffectsOnoff(GameSettings::GetSFXStatus());
}

Routine AdsHandler::PostAdCleanUp() {
  TurnOffCoverCanvas();
  co_await RealSeconds(kCleanUpDelay);
  RestoreGameAudio();
  // The flow that awaits this has no wait left, so forgetting it frees the way for the next ad.
  showAdRoutine = {};
  LoadInterstitialAd();
  LoadRewardedAd();
}

}  // namespace tg
