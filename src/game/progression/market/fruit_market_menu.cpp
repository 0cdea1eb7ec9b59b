/*
 * Sells the equipped fruit at a market, or lets the player roll on. StartMarketMenu stores the
 * gate's multiplier, then StartMenu pauses game time, swaps the main camera for the preview camera
 * and fills in the page. A boost sets a flag and goes through Sell, which takes any charge, pays
 * out and puts up the sold notice. Whether choiceMenu is active tells these two stages apart, and
 * openSoldAfterDelay runs for as long as the notice waits. The first call to Sold in that time,
 * from the timer or the player, leads on to the next page.
 */
#include "game/progression/market/fruit_market_menu.h"

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets.h"
#include "game/core/android_back_button_handler.h"
#include "game/core/scene_handler.h"
#include "game/core/string_utilities.h"
#include "game/profile/fruit/fruit_value_calculator.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/challenges/challenge_updater.h"
#include "game/progression/market/available_upgrade_notice.h"
#include "game/run/pickups/market_entry_point.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/services/achievement_handler.h"
#include "game/services/ads_handler.h"
#include "game/services/analytics_handler.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/hud/run_displays.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/fruit_preview.h"
#include "game/ui/widgets/rarity_colors.h"
#include "game/ui/widgets/top_bar.h"

namespace tg {
namespace {

constexpr Vector3 kPreviewCameraPosition{0, 100, -10};
constexpr float kAdCheckInterval = 0.5f;  // Real seconds, as are the next two.
constexpr float kNoticeTime = 4;
constexpr float kNoticeTimeWithUpgrades = 8;
constexpr double kNotesPerFruitValue = 10;  // Particles a second, as is the next.
constexpr double kMostNotes = 100;
constexpr double kBillion = 1e9;

void Write(Text* label, const std::string& text) {
  if (label) label->SetText(text);
}

void WritePayout(Text* label, double money) {
  Write(label, "+ " + StringUtilities::FormatMoneyOutput(money));
}

std::string CostAndBoost(std::string_view cost, float multiplier) {
  return fmt::format("{} | x{}", cost, multiplier);
}

// The bonus is appended in the colour of the fruit's rarity; a bonus of zero or less leaves the
// tree value alone.
std::string DescribeValue(const Fruit& fruit) {
  const std::string treeValue = StringUtilities::FormatMoneyOutput(fruit.GetTreeValue());
  if (fruit.GetBonusValue() <= 0) return treeValue;
  return treeValue +
         StringUtilities::FormatRarityColorText(
             fruit.GetDefinition()->GetFruitRarity(),
             " +" + StringUtilities::FormatMoneyOutputWithoutIcon(fruit.GetBonusValue()));
}

// Expresses money as a multiple of the equipped fruit's own value, so 1000 for a fruit worth 400
// gives 2.5. A worthless fruit gives 0 instead of a division by zero. There must be an equipped
// fruit.
double InFruitValues(double money) {
  const double fruitValue = PlayerCharacter::GetEquippedFruit()->GetValue(true);
  return fruitValue > 0 ? money / fruitValue : 0;
}

void ReportSale(const Fruit& fruit) {
  const float freshness = PlayerCharacter::GetCharacterHealthInfo().healthPercentage() * 100;
  AnalyticsHandler::Market_Sell(PlayerScoreTracker::GetDistanceTravelled(), fruit,
                                static_cast<int>(freshness));
  PlayerScoreTracker::ReportGameOver();
}

}  // namespace

REGISTER_COMPONENT(FruitMarketMenu);

void FruitMarketMenu::Describe(Fields& fields) {
  REQUIRED_FIELD(stall);
  REQUIRED_FIELD(choiceMenu);
  FIELD(statsFrame);
  REQUIRED_FIELD(fruitTitle);
  FIELD(fruitSubTitle);
  REQUIRED_FIELD(fruitPreviewer);
  FIELD(totalTrickPoints);
  FIELD(trickPointsPayout);
  FIELD(totalDistance);
  FIELD(totalDistancePayout);
  FIELD(scrapCollected);
  FIELD(sellButton);
  FIELD(sellButtonText);
  FIELD(premiumBoostButton);
  FIELD(premiumBoostTitle);
  FIELD(premiumBoostText);
  FIELD(premiumBoostReward);
  FIELD(adBoostButton);
  FIELD(adBoostTitle);
  FIELD(adBoostCost);
  FIELD(adBoostReward);
  FIELD(premiumBoostMultiplier);
  FIELD(adBoostMultiplier);
  REQUIRED_FIELD(sellNotification);
  FIELD(sellAnimator);
  REQUIRED_FIELD(fruitValueDisplay);
  REQUIRED_FIELD(moneyPS);
  REQUIRED_FIELD(moneyDisplay);
  REQUIRED_FIELD(upgradeNoticeTemplate);
  FIELD(upgradeNoticeLayoutGroup);
  REQUIRED_FIELD(soldFor);
  REQUIRED_FIELD(soldForTarget);
  REQUIRED_FIELD(amountTarget);
  OPERATION(Sell);
  OPERATION(PremiumBoost);
  OPERATION(AdBoost);
  OPERATION(Cancel);
  OPERATION(Sold);
}

void FruitMarketMenu::OnCreated() {
  // The camera has to be found before ShowStall, which switches it without a null check.
  instance = this;
  fruitPreviewCamera = Object()->GetComponentInChildren<Camera>(Inactive::Include);
  mainCamera = Camera::Main();
  ShowStall(false);
}

void FruitMarketMenu::OnDisabled() {
  // Ends both the ad check and the wait behind the sold notice, so neither acts on a disabled
  // menu.
  StopAllRoutines();
  AndroidBackButtonHandler::RemoveListener(this, &FruitMarketMenu::GoBack);
}

RectTransform* FruitMarketMenu::GetCurrentStatsFrame() {
  return instance ? instance->statsFrame.Get() : nullptr;
}

Button* FruitMarketMenu::GetCurrentSellButton() {
  return instance ? instance->sellButton.Get() : nullptr;
}

Button* FruitMarketMenu::GetCurrentPremiumBoostButton() {
  return instance ? instance->premiumBoostButton.Get() : nullptr;
}

void FruitMarketMenu::StartMarketMenu(float bonusMultiplier) {
  if (!instance) return;
  // Listeners run before the new multiplier is stored and the page is filled, so they can't read
  // this visit's figures yet.
  OnFruitMarketEntered.Raise();
  instance->marketMultiplier = bonusMultiplier;
  instance->StartMenu();
}

void FruitMarketMenu::StartMenu() {
  // Only Cancel releases this hold. After a sale it is still held while the notice shows, which is
  // why the waits in this class count real seconds.
  pause.Take();
  // Without a parent the camera stays at its fixed spot whatever the menu's transform does. It is
  // then no longer among the menu's children, so later visits rely on the reference kept by
  // OnCreated.
  fruitPreviewCamera->Object()->SetParent(nullptr);
  fruitPreviewCamera->Object()->SetPosition(kPreviewCameraPosition);
  ShowStall(true);
  UpdateUI();
  HealthDisplay::SetRootActive(false);
}

// Switches the whole view, keeping the preview camera and the main camera in opposite states. The
// sold notice is hidden either way, since a visit starts with the choice.
void FruitMarketMenu::ShowStall(bool shown) {
  fruitPreviewCamera->SetEnabled(shown);
  if (mainCamera) mainCamera->SetEnabled(!shown);
  stall->SetActive(shown);
  choiceMenu->SetActive(shown);
  sellNotification->SetActive(false);
  // Removing first keeps the listener registered at most once, even if the stall is shown twice in
  // a row.
  AndroidBackButtonHandler::RemoveListener(this, &FruitMarketMenu::GoBack);
  if (shown) AndroidBackButtonHandler::AddUnderlyingListener(this, &FruitMarketMenu::GoBack);
}

// Also called when an ad fails, to refresh the page and look for another ad. With no fruit
// equipped the page is left as it was.
void FruitMarketMenu::UpdateUI() {
  const Fruit* fruit = PlayerCharacter::GetEquippedFruit();
  if (!fruit) return;
  const FruitDefinition* kind = fruit->GetDefinition();
  fruitPreviewer->SpawnCharacterPreview(kind->GetFruitPreviewCharacterTemplate(),
                                        fruitPreviewCamera);
  fruitTitle->SetTerm(kind->GetNameLocalizationKey());
  UpdateRarityColors(*fruit);
  Write(fruitSubTitle, DescribeValue(*fruit));
  ShowEarnings();
  UpdatePremiumButton();
  if (!adBoostButton || !adBoostButton->Object()->IsActive() || TutorialHandler::IsInTutorial())
    return;
  // A check left over from an earlier call would report the same offer a second time.
  checkForAdsCo.Stop();
  checkForAdsCo = StartRoutine(CheckForAds());
}

void FruitMarketMenu::UpdateRarityColors(const Fruit& fruit) {
  using Widget = UI_FruitRarityBasedColorChanger;
  // Inactive widgets are included so that hidden parts have their colours before they appear.
  for (Widget* widget : Object()->GetComponentsInChildren<Widget>(Inactive::Include)) {
    widget->SetColors(fruit.GetDefinition()->GetFruitRarity());
  }
}

void FruitMarketMenu::ShowEarnings() {
  using Score = PlayerScoreTracker;
  Write(totalDistance, StringUtilities::FormatDistanceOutput(Score::GetDistanceTravelled()));
  WritePayout(totalDistancePayout, FruitValueCalculator::GetValueOfCurrentFruitDistance());
  Write(totalTrickPoints, StringUtilities::FormatTrickPointsOutput(Score::GetTrickPoints()));
  WritePayout(trickPointsPayout, FruitValueCalculator::GetValueOfCurrentFruitTrickPoints());
  Write(scrapCollected, "+ " + StringUtilities::FormatScrapOutput(Score::GetScrapCollected()));
  const double value = FruitValueCalculator::GetValueOfCurrentFruit();
  WritePayout(sellButtonText, value);
  // With the default multipliers, a fruit worth 1000 shows 3000 here and 2000 on the ad button.
  WritePayout(premiumBoostReward, value * premiumBoostMultiplier);
  WritePayout(adBoostReward, value * adBoostMultiplier);
  Write(adBoostCost, CostAndBoost(StringUtilities::RICHTEXT_ADICON, adBoostMultiplier));
}

void FruitMarketMenu::OnFrame() {
  // Once a sale hides the choice, the buttons need no more refreshing.
  if (!choiceMenu->IsActive()) return;
  UpdatePremiumButton();
  UpdateAdButton();
}

void FruitMarketMenu::UpdatePremiumButton() {
  ShowPrice(premiumBoostButton, premiumBoostTitle, nullptr, Currency::Premium, PREMIUM_BOOST_COST);
  Write(premiumBoostText,
        CostAndBoost(FormatPrice(Currency::Premium, PREMIUM_BOOST_COST), premiumBoostMultiplier));
}

bool FruitMarketMenu::UpdateAdButton() {
  const bool isReady = AdsHandler::CanShowRewardedAd();
  SetButtonAvailable(adBoostButton, isReady, {adBoostTitle, adBoostCost, adBoostReward});
  return isReady;
}

// A lesson that comes with this page starts in its first frame, and no ad is offered in one.
Routine FruitMarketMenu::CheckForAds() {
  co_await NextFrame();
  while (choiceMenu->IsActive() && !TutorialHandler::IsInTutorial()) {
    // Returning after the first ready ad reports the offer once per check; OnFrame keeps the
    // button itself up to date.
    if (UpdateAdButton()) co_return AnalyticsHandler::Market_Boost_Ad_Offer();
    co_await RealSeconds(kAdCheckInterval);
  }
}

// The sale before any boost, in whole fruit values. A current value of 500 at a market multiplier
// of 2 is 1000; for a fruit worth 400 that is 2.5, which becomes 2, as the default rounding mode
// takes halves to the even number.
int FruitMarketMenu::FruitValueRatio() const {
  const double sale = FruitValueCalculator::GetValueOfCurrentFruit() * marketMultiplier;
  return static_cast<int>(std::nearbyint(InFruitValues(sale)));
}

void FruitMarketMenu::PremiumBoost() {
  if (!IsChoosing() || !CanAfford(Currency::Premium, PREMIUM_BOOST_COST)) return;
  // Only marks the choice. The price is taken by TakeBoost, once Sell has passed its own checks.
  premiumBoost = true;
  if (!TutorialHandler::IsInTutorial()) {
    AnalyticsHandler::Market_Boost_Money_Premium(static_cast<float>(FruitValueRatio()));
  }
  OnPremiumBoosted.Raise();
  Sell();
}

void FruitMarketMenu::AdBoost() {
  if (!IsChoosing() || !AdsHandler::CanShowRewardedAd()) return;
  // Set before the ad is asked for, so that a callback arriving at once would still leave the flag
  // cleared. Until then IsChoosing turns down every other choice.
  isWatchingAd = true;
  // The callback holds a Ref and tests it, because the menu may be gone when the ad ends.
  AdsHandler::ShowRewardedAd([self = Ref<FruitMarketMenu>(this)](bool success) {
    if (self) self->AdFinished(success);
  });
  AnalyticsHandler::Market_Boost_Ad_Start(FruitValueRatio());
}

void FruitMarketMenu::AdFinished(bool success) {
  // Must come before Sell, which refuses to run while an ad counts as playing.
  isWatchingAd = false;
  if (!success) return UpdateUI();
  adBoost = true;
  AnalyticsHandler::Market_Boost_Ad_Complete(FruitValueRatio());
  Sell();
}

// Charges for the chosen boost and gives its multiplier.
float FruitMarketMenu::TakeBoost() {
  if (!premiumBoost && !adBoost) return 1;
  AdsHandler::SkipInterstitialBecauseOfMarketBoost();
  // An ad boost ends here without a charge; only the premium boost goes on to pay.
  if (!premiumBoost) return adBoostMultiplier;
  PlayerProfileHandler::ChangePlayerProfile_Premium(-PREMIUM_BOOST_COST);
  return premiumBoostMultiplier;
}

void FruitMarketMenu::Sell() {
  const Fruit* fruit = PlayerCharacter::GetEquippedFruit();
  if (!IsChoosing() || !fruit) return;
  // TakeBoost spends currency, so it's called only after the guard above, and once per sale. A
  // market multiplier of 1.5 with the ad boost of 2 gives 3, and a fruit worth 1000 then sells for
  // 3000.
  const double multiplier = static_cast<double>(marketMultiplier) * TakeBoost();
  const double amount = FruitValueCalculator::GetValueOfCurrentFruit() * multiplier;
  // Written ahead of the sale so that the display still shows the old balance until
  // StartMoneyCounter sets it going.
  Write(moneyDisplay->GetText(),
        StringUtilities::FormatMoneyOutputWithoutIcon(AmountHeld(Currency::Money)));
  // From here IsChoosing is false, so a second press can't sell again.
  choiceMenu->SetActive(false);
  PlayerCharacter::SellAndCollectCurrentFruit(multiplier);
  if (auto* challenges = FindInScene<UI_ChallengeUpdateMenu>()) challenges->AddRun();
  ShowSale(amount);
  ReportSale(*fruit);
  // Cleared only after ShowSale, which reads both flags to decide how long the particles last.
  premiumBoost = adBoost = false;
  CheckAchievement(amount);
}

void FruitMarketMenu::ShowSale(double amount) {
  sellNotification->SetActive(true);
  // Has to run before the wait is started below, as it sets upgradeNotice, which picks 8 seconds
  // over 4.
  ShowAvailableUpgrades();
  Write(fruitValueDisplay, StringUtilities::FormatMoneyOutput(amount));
  if (sellAnimator) sellAnimator->SetTrigger("Sold");
  PlayMoneyParticles(amount, premiumBoost || adBoost);
  openSoldAfterDelay =
      StartRoutine(ContinueAfter(upgradeNotice ? kNoticeTimeWithUpgrades : kNoticeTime));
}

void FruitMarketMenu::PlayMoneyParticles(double amount, bool isBoosted) {
  if (isBoosted) moneyPS->settings.duration *= 2;
  // A sale worth 2.37 fruit values gives 23.7, floored to 23 particles a second. Ten fruit values
  // or more reach the cap of 100, and a tiny sale still gets 1.
  const double rate = std::clamp(kNotesPerFruitValue * InFruitValues(amount), 1., kMostNotes);
  moneyPS->settings.rate = static_cast<float>(std::floor(rate));
  moneyPS->Object()->SetActive(true);
  moneyPS->GetComponent<ParticleAttractTimed>()->OnParticleReachesDestination.Add(
      this, &FruitMarketMenu::StartMoneyCounter);
}

void FruitMarketMenu::StartMoneyCounter() {
  // Only the first particle to arrive starts the counter; without this each later one would start
  // it afresh.
  moneyPS->GetComponent<ParticleAttractTimed>()->OnParticleReachesDestination.RemoveAll(this);
  moneyDisplay->SetEnabled(true);
  moneyDisplay->ForceStart();
}

void FruitMarketMenu::ShowAvailableUpgrades() {
  // Without a layout group upgradeNotice stays false, and the notice keeps its short time and its
  // usual layout.
  if (!upgradeNoticeLayoutGroup) return;
  const auto upgrades = AvailableUpgradeNotice::FindAffordable();
  upgradeNotice = !upgrades.empty();
  upgradeNoticeLayoutGroup->SetActive(upgradeNotice);
  for (const auto upgrade : upgrades) {
    Instantiate(upgradeNoticeTemplate, upgradeNoticeLayoutGroup)->Init(upgrade);
  }
  if (!upgradeNotice) return;
  // Local positions are copied, so each target has to share the parent space of the object it
  // places.
  fruitValueDisplay->Object()->SetLocalPosition(amountTarget->LocalPosition());
  soldFor->SetLocalPosition(soldForTarget->LocalPosition());
}

void FruitMarketMenu::CheckAchievement(double saleAmount) {
  // Any sale unlocks this one, whatever it brought in. The next needs a billion or more, the exact
  // figure included.
  AchievementHandler::UnlockAchievement(AchievementTypes::FirstDollar);
  if (saleAmount >= kBillion) {
    AchievementHandler::UnlockAchievement(AchievementTypes::OneBillionDollars);
  }
}

Routine FruitMarketMenu::ContinueAfter(float seconds) {
  co_await RealSeconds(seconds);
  Sold();
}

void FruitMarketMenu::Sold() {
  // The handle runs only between the sale and the first call that gets through, so calls before a
  // sale or after that one do nothing. ContinueAfter passes too, since it calls from inside the
  // routine.
  if (!openSoldAfterDelay.IsRunning()) return;
  openSoldAfterDelay.Stop();
  AndroidBackButtonHandler::RemoveListener(this, &FruitMarketMenu::GoBack);
  if (!FindInScene<UI_ChallengeUpdateMenu>()) {
    return SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
  }
  sellNotification->SetActive(false);
  UIHandler::OpenMenu_ChallengeUpdateMenu();
}

// Undoes StartMenu step by step: time, the health display and the main view are back before the
// gate's entry is undone.
void FruitMarketMenu::Cancel() {
  if (!IsChoosing()) return;
  pause.Release();
  HealthDisplay::SetRootActive(true);
  ShowStall(false);
  fruitPreviewer->RemovePreview();
  MarketEntryPoint::UndoEntry();
}

// A lesson waits for a sale, so the key must not lead out of it.
void FruitMarketMenu::GoBack() {
  if (TutorialHandler::IsInTutorial()) return;
  // With the choice hidden the key skips the rest of the notice. While an ad plays, Cancel itself
  // turns the key down.
  choiceMenu->IsActive() ? Cancel() : Sold();
}

}  // namespace tg
