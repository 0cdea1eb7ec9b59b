/*
 * Pays the player money for time spent away from the app. Leaving stores the time, and starting or
 * returning compares it with the present and, after a long enough absence, shows a panel that
 * pauses the game until the reward is taken plainly or multiplied by an ad. The flag
 * runningRewardCode spans all of this, from the first check to the payout: it stops a second check
 * from starting and keeps the stored leaving time from being overwritten. Pay clears the flag and
 * only then stores a new time.
 */
#include "game/progression/dog_house/out_of_game_rewarder.h"

#include "engine/base/device.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widgets.h"
#include "game/core/android_back_button_handler.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/date_time_utilities.h"
#include "game/core/scene_handler.h"
#include "game/core/string_utilities.h"
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/dog_house/reward_handler.h"
#include "game/progression/trucks/zuzo_rozovu_mountain_menu.h"
#include "game/services/ads_handler.h"
#include "game/services/analytics_handler.h"
#include "game/services/limited_time_offer_profile.h"
#include "game/services/notification_handler.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/settings/settings_menu.h"
#include "game/ui/widgets/easing.h"
#include "game/ui/widgets/top_bar.h"

namespace tg {
namespace {

constexpr float kTimeExponent = 0.25f;
constexpr float kTimeFactor = 0.2f;
constexpr float kCountUpDelay = 0.5f;  // Seconds.
constexpr float kOwnTopBarSeconds = 2.5f;

// True when the settings menu is open over a run, in which case it has a pause of its own to be
// settled with the panel's.
bool IsRunPausedInSettings() {
  return SceneHandler::IsGameplayScene() && UIHandler::IsMenuOpen_SettingsMenu();
}

}  // namespace

REGISTER_COMPONENT(OutOfGameRewarder);

void OutOfGameRewarder::Describe(Fields& fields) {
  dog.Describe(fields);
  REQUIRED_FIELD(uiRoot);
  REQUIRED_FIELD(topBar);
  REQUIRED_FIELD(earningsText);
  REQUIRED_FIELD(adBoostButton);
  REQUIRED_FIELD(adBoostButtonTitle);
  REQUIRED_FIELD(takeButton);
  REQUIRED_FIELD(earnedSound);
  FIELD(countUpSound);
  FIELD(currencyTextColor);
  FIELD(glowingTextColor);
  FIELD(textColorCurve);
  FIELD(requiredAmountOfTimeAway);
  OPERATION(ThanksPressed);
  OPERATION(AdBoostPressed);
}

void OutOfGameRewarder::OnStart() {
  Scenes::OnActiveSceneChanged.Add(this, &OutOfGameRewarder::OnSceneChanged);
  SceneHandler::OnSceneLoadComplete_AddListener(this, &OutOfGameRewarder::OnSceneLoaded);
  // A fresh start is treated like a return to the app.
  WaitToReward();
}

void OutOfGameRewarder::OnAppPause(bool paused) {
  paused ? UpdateDateTimeOfAppLeave() : WaitToReward();
}

void OutOfGameRewarder::OnAppFocus(bool focused) {
  // The on-screen keyboard can take the focus without the player leaving, so focus changes are
  // ignored while it is visible.
  if (!Device().isKeyboardVisible) OnAppPause(!focused);
}

// Every scene begins unpaused, whatever had paused the one before.
void OutOfGameRewarder::OnSceneChanged() {
  if (!IsPanelShown()) return;
  // The old hold is thrown away, so that Take begins with a fresh one in the new scene.
  pause = {};
  pause.Take();
}

// Building a level ends by resuming time.
void OutOfGameRewarder::OnSceneLoaded() {
  if (IsPanelShown()) pause.Take();
}

void OutOfGameRewarder::UpdateDateTimeOfAppLeave() {
  // While a check or the panel is pending, the old time must stay, or the absence still being
  // settled would be lost.
  if (!runningRewardCode) PlayerProfileHandler::UpdatePlayerProfile_DateTimeOfAppLeave();
}

// Gives the reward in orchard averages, rounded to two decimals: 2.347 becomes 235 / 100 = 2.35.
// The negated test turns away NaN as well as zero and negative averages before the division.
float OutOfGameRewarder::RewardRatio() const {
  if (!(orchardAverageValue > 0)) return 0;
  return static_cast<float>(std::nearbyint(reward / orchardAverageValue * 100) / 100);
}

void OutOfGameRewarder::WaitToReward() {
  // Pause and focus events can both report one return; the exchange lets only the first start a
  // check.
  if (!std::exchange(runningRewardCode, true)) StartRoutine(CheckForReward());
}

Routine OutOfGameRewarder::CheckForReward() {
  co_await Until(&SceneHandler::IsValidSceneForOutOfGameRewarder);
  // Stays true while the panel is up and falls back to false at once when there is nothing to pay,
  // so that the next leaving time is stored again.
  runningRewardCode = RewardForOutOfGameTime();
  if (runningRewardCode) ShowRewardUI();
}

bool OutOfGameRewarder::RewardForOutOfGameTime() {
  if (!PlayerProfileHandler::IsInitialized()) return false;
  const std::string leftAt = PlayerProfileHandler::GetPlayerProfile_DateTimeOfAppLeave();
  if (leftAt.empty()) LogWarning("Returning because of no saved datetime.");
  if (leftAt.empty() || TutorialHandler::IsInTutorial()) return false;

  const auto secondsAway =
      static_cast<float>(DateTimeUtilities::DifferenceBetweenDateTimesInSeconds(
          leftAt, DateTimeUtilities::GetDateTime()));
  // Only the time beyond the required absence is paid.
  const float paidSeconds = secondsAway - static_cast<float>(requiredAmountOfTimeAway);
  // Also covers a clock that was set back. It must come before the power, since a negative base
  // with a fractional exponent gives NaN.
  if (paidSeconds < 0) return false;
  orchardAverageValue = RewardHandler::GetOrchardAverageValue();
  // The fourth root makes long absences pay ever less per second. 10,000 paid seconds give 10 *
  // 0.2 = 2 orchard averages, and it takes 16 times as long to double that.
  reward = orchardAverageValue * double{std::pow(paidSeconds, kTimeExponent) * kTimeFactor};
  // NaN must not reach the profile, because any money added to it would be NaN too.
  if (std::isnan(reward)) {
    LogWarning("Attempted to give player NaN value from out of game rewarder");
    reward = 0;
    return false;
  }
  LogInfo("Presenting the player {:.0f} money as an idle reward for {}s.", std::trunc(reward),
          paidSeconds);
  return true;
}

void OutOfGameRewarder::ShowRewardUI() {
  if (IsRunPausedInSettings()) UIHandler::CloseMenu_SettingsMenu();
  pause.Take();
  earningsText->SetColor(currencyTextColor);
  earningsText->SetText(StringUtilities::FormatMoneyOutput(reward));
  dog.Show();
  if (IsDogGolden()) {
    // The full amount is stored at once and only the label counts up, so taking it early loses
    // nothing.
    const double plain = std::exchange(reward, DogBonusProfile::MultiplyValueWithBonus(reward));
    countUpRoutine.Stop();
    countUpRoutine = StartRoutine(
        CountUp({earningsText, plain, reward, StringUtilities::FormatMoneyOutput, kCountUpDelay,
                 BONUS_LERP_TIME, glowingTextColor, textColorCurve, countUpSound}));
  }
  StartOfferingAd();
  topBar->SetActive(false);
  uiRoot->SetActive(true);
  AndroidBackButtonHandler::AddListener(this, &OutOfGameRewarder::AutoAcceptOnBackButton);
  PlayerProfileHandler::GetLimitedTimeOfferProfile().TriggerLimitedTimeOffer(
      LimitedTimeOfferType::StarterPack);
}

void OutOfGameRewarder::StartOfferingAd() {
  // Ends an earlier wait and disables the button, so only one offer is pending at a time.
  StopOfferingAd();
  adOfferRoutine = StartRoutine(OfferAd());
}

void OutOfGameRewarder::StopOfferingAd() {
  adOfferRoutine.Stop();
  SetButtonAvailable(adBoostButton, false, {adBoostButtonTitle});
}

// The button stays disabled until an ad is ready, and the offer is reported only then.
Routine OutOfGameRewarder::OfferAd() {
  co_await Until(&AdsHandler::CanShowRewardedAd);
  SetButtonAvailable(adBoostButton, true, {adBoostButtonTitle});
  AnalyticsHandler::OutOfGameRewarder_Money_Boost_Ad_Offer();
}

void OutOfGameRewarder::ThanksPressed() {
  StopOfferingAd();
  ResumeTime();
  Pay(1, *takeButton);
}

void OutOfGameRewarder::AutoAcceptOnBackButton() {
  // The back button takes the plain reward, so leaving the panel this way does not forfeit it.
  if (IsPanelShown()) ThanksPressed();
}

void OutOfGameRewarder::AdBoostPressed() {
  // Disables the button before the ad starts, so a second press cannot request another.
  StopOfferingAd();
  AnalyticsHandler::OutOfGameRewarder_Money_Boost_Ad_Start(RewardRatio());
  AdsHandler::ShowRewardedAd([rewarder = Ref<OutOfGameRewarder>(this)](bool success) {
    // An ad that finishes after the panel has closed pays nothing.
    if (rewarder && rewarder->IsPanelShown()) rewarder->OnAdCompleted(success);
  });
}

void OutOfGameRewarder::OnAdCompleted(bool success) {
  if (!success) return StartOfferingAd();
  ResumeTime();
  // The ratio has to be read before Pay, which sets the reward to zero.
  AnalyticsHandler::OutOfGameRewarder_Money_Boost_Ad_Complete(RewardRatio());
  Pay(AdsHandler::AdRewardMultiplier, *adBoostButton);
}

// Leaving the app again, or an ad, opens the pause menu under the panel. That inherits the pause.
void OutOfGameRewarder::ResumeTime() {
  if (IsRunPausedInSettings()) {
    UIHandler::GetSettingsMenu()->ForceUnPause();
    pause = {};
  }
  pause.Release();
}

void OutOfGameRewarder::Pay(int multiplier, const Button& source) {
  uiRoot->SetActive(false);
  AndroidBackButtonHandler::RemoveListener(this, &OutOfGameRewarder::AutoAcceptOnBackButton);
  // Must be cleared before the leaving time is updated, as that update does nothing while the flag
  // is set.
  runningRewardCode = false;
  // Should the app now end without a word, the same absence must not pay again.
  UpdateDateTimeOfAppLeave();
  // The exchange empties the reward as it is paid, so another call would add zero.
  PlayerProfileHandler::ChangePlayerProfile_Money(std::exchange(reward, 0) * multiplier);

  if (!TopBar::IsAvailable()) {
    topBarRoutine.Stop();
    // Where the usual top bar is not available, the panel's own is shown for 2.5 seconds, so the
    // money has somewhere to land.
    topBarRoutine = StartRoutine(ShowOwnTopBar());
  }
  AudioManager::PlaySound(earnedSound);
  CurrencyParticleSystemHandler::PlayMoneyParticle(Canvas::ScreenPointOf(source.Object()),
                                                   TopBar::GetMoneyWorldPosition());
  NotificationHandler::AskForPermissionForDog();
  ShowZuzoRozovuIfPossible();
}

Routine OutOfGameRewarder::ShowOwnTopBar() {
  topBar->SetActive(true);
  co_await RealSeconds(kOwnTopBarSeconds);
  topBar->SetActive(false);
}

// Opens the menu only outside the tutorial, in a valid scene, with a free run waiting and nothing
// but the main menu open, so it does not cover another menu.
void OutOfGameRewarder::ShowZuzoRozovuIfPossible() {
  if (TutorialHandler::IsInTutorial() || !SceneHandler::IsValidForZuzoRozovu()) return;
  if (!UIHandler::IsOnlyOpenMenu_MainMenu()) return;
  if (ZuzoRozovuMountainMenu::HasFreeRunAvailable()) UIHandler::OpenMenu_ZuzoRozovuMountainMenu();
}

}  // namespace tg
