/*
 * Runs the dog-house menu as two stages, one for digging and one for handing over a reward.
 * Opening the menu brings the rewarder up to date and picks the first stage; the digging stage
 * polls until a reward is claimable and then has the menu swap stages. The reward stage works on
 * its own copy of the reward, which the golden dog's bonus raises before anything is paid. Taking,
 * doubling and composting empty that copy as they claim it, so a second press or a late callback
 * finds nothing left to pay.
 */
#include "game/progression/dog_house/dog_house_menu.h"

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/string_utilities.h"
#include "game/profile/dog_bonus_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/roll_starter.h"
#include "game/services/ads_handler.h"
#include "game/services/analytics_handler.h"
#include "game/ui/effects/currency_particles.h"
#include "game/ui/menus/two_step_system.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/easing.h"
#include "game/ui/widgets/top_bar.h"

namespace tg {
namespace {

// The digging page looks only this often, so a fresh reward can lie there for up to ten seconds
// before the page changes.
constexpr float kDiggingCheckSeconds = 10;
constexpr float kCountUpDelay = 0.5f;       // Seconds.
constexpr float kMoneyCountUpDelay = 1.5f;  // Seconds.

// Ties a reward type to the currency it pays and to the analytics events of its ad: offered,
// started and completed.
struct CurrencyReward {
  Currency currency;
  void (*reportAdOffer)();
  void (*reportAdStart)();
  void (*reportAdComplete)();
};

// Not for the mystery fruit.
const CurrencyReward& CurrencyRewardOf(InGameRewarder::RewardType type) {
  using Analytics = AnalyticsHandler;
  // The entries must stay in the order of RewardType, because the enum value is the index.
  static constexpr std::array<CurrencyReward, 3> kRewards = {{
      {Currency::Money, Analytics::InGameRewarder_Money_Boost_Ad_Offer,
       Analytics::InGameRewarder_Money_Boost_Ad_Start,
       Analytics::InGameRewarder_Money_Boost_Ad_Complete},
      {Currency::Scrap, Analytics::InGameRewarder_Scrap_Boost_Ad_Offer,
       Analytics::InGameRewarder_Scrap_Boost_Ad_Start,
       Analytics::InGameRewarder_Scrap_Boost_Ad_Complete},
      {Currency::Premium, Analytics::InGameRewarder_Premium_Boost_Ad_Offer,
       Analytics::InGameRewarder_Premium_Boost_Ad_Start,
       Analytics::InGameRewarder_Premium_Boost_Ad_Complete},
  }};
  // MysteryFruit would be index 3 of three entries, where at() throws instead of reading past the
  // end.
  return kRewards.at(static_cast<size_t>(type));
}

// Scrap and premium are paid in whole units with the fraction cut off, so 7.9 pays 7, while money
// keeps its fraction.
void Credit(Currency currency, double amount) {
  // Money skips the cast, since a sum too large for an int would make the conversion undefined.
  const int whole = currency == Currency::Money ? 0 : static_cast<int>(amount);
  if (currency == Currency::Money) PlayerProfileHandler::ChangePlayerProfile_Money(amount);
  if (currency == Currency::Scrap) PlayerProfileHandler::ChangePlayerProfile_Scrap(whole);
  if (currency == Currency::Premium) PlayerProfileHandler::ChangePlayerProfile_Premium(whole);
}

void FlyToTopBar(Currency currency, Vector2 source) {
  CurrencyParticleSystemHandler::PlayParticle(currency, source, TopBar::GetWorldPosition(currency));
}

std::string FormatGain(double money) { return "+" + StringUtilities::FormatMoneyOutput(money); }

}  // namespace

REGISTER_COMPONENT(DogHouseMenu);
REGISTER_COMPONENT(MenuStageDogHouseDigging);
REGISTER_COMPONENT(MenuStageDogHouseReward);

// Progress is checked first because that can roll a reward or drop an expired one, and the choice
// of the first stage depends on the outcome.
void DogHouseMenu::OpenMenu() {
  InGameRewarder::CheckProgress();
  firstStage = InGameRewarder::IsRewardClaimable() ? rewardReady : digging;
  Menu::OpenMenu();
  InGameRewarder::HideNotification();
}

void DogHouseMenu::CloseMenu() {
  // Without this check, a late or repeated close would leave the yard and open the main menu over
  // whatever menu had replaced this one.
  if (UIHandler::CurrentlyOpenMenu() != this) return;
  Menu::CloseMenu();
  DogYard::Exit();
  UIHandler::OpenMenu_MainMenu();
}

void DogHouseMenu::OpenCorrectMenuStage() {
  // Read once, so that both lines below agree and one stage opens while the other closes.
  const bool isReady = InGameRewarder::IsRewardClaimable();
  (isReady ? rewardReady : digging)->OpenMenuStage();
  (isReady ? digging : rewardReady)->CloseMenuStage();
}

void DogHouseMenu::Describe(Fields& fields) {
  Menu::Describe(fields);
  REQUIRED_FIELD(digging);
  REQUIRED_FIELD(rewardReady);
}

void MenuStageDogHouseDigging::OpenMenuStage() {
  MenuStage::OpenMenuStage();
  // Must be set before the watch starts, because the watch ends by calling the menu.
  menu = Object()->GetComponentInParent<DogHouseMenu>();
  dog.Show();
  DogYard::Enter(true);
  // Reopening the stage replaces the old watch, so that two never run side by side.
  checkRoutine.Stop();
  checkRoutine = StartRoutine(WatchForReward());
}

void MenuStageDogHouseDigging::CloseMenuStage() {
  // A watch left running could switch the menu's stages after the page had closed.
  checkRoutine.Stop();
  MenuStage::CloseMenuStage();
}

void MenuStageDogHouseDigging::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  dog.Describe(fields);
}

Routine MenuStageDogHouseDigging::WatchForReward() {
  while (!InGameRewarder::IsRewardClaimable()) {
    InGameRewarder::CheckProgress();
    co_await RealSeconds(kDiggingCheckSeconds);
  }
  // This closes the digging stage, which stops this very routine, so it has to remain the last
  // step.
  menu->OpenCorrectMenuStage();
}

// Each opening copies the plain reward from the rewarder again, so the dog bonus is applied once
// to it and does not build up when the page is reopened.
void MenuStageDogHouseReward::OpenMenuStage() {
  pause.Take();
  rewardType = InGameRewarder::GetRewardType();
  reward = InGameRewarder::GetReward();
  MenuStage::OpenMenuStage();
  dog.Show();
  DogYard::Enter(false);

  // Points into the page's own copy, so what ShowFruit changes is what RollPressed and
  // CompostPressed later use.
  Fruit* fruit = std::get_if<Fruit>(&reward);
  for (SceneObject* part : {currencyGroup.Get(), doubleButton->Object(), takeButton->Object()}) {
    part->SetActive(!fruit);
  }
  for (SceneObject* part : {fruitGroup.Get(), keepButton->Object(), rollButton->Object()}) {
    part->SetActive(fruit);
  }
  if (fruit) ShowFruit(*fruit);
  if (double* amount = std::get_if<double>(&reward)) ShowAmount(*amount);
}

void MenuStageDogHouseReward::CloseMenuStage() {
  pause.Release();
  MenuStage::CloseMenuStage();
}

// The label starts at the plain amount, but the stored amount is raised at once and the count-up
// is only for show. If the bonus turned 100 into 150, the label would count from 100 to 150, and a
// press halfway through would still pay from 150.
void MenuStageDogHouseReward::ShowAmount(double& amount) {
  const CurrencyReward& kind = CurrencyRewardOf(rewardType);
  // Captures the currency by value, because the count-up routine goes on using the function after
  // this method has returned.
  const auto format = [currency = kind.currency](double n) { return FormatAmount(currency, n); };
  currencySpeechBubbleText->SetColor(currencyTextColor);
  currencySpeechBubbleText->SetText(format(amount));
  if (AdsHandler::CanShowRewardedAd()) kind.reportAdOffer();
  if (!IsDogGolden()) return;
  const double plain = std::exchange(amount, DogBonusProfile::MultiplyValueWithBonus(amount));
  CountUpBonus(currencySpeechBubbleText, plain, amount,
               kind.currency == Currency::Money ? kMoneyCountUpDelay : kCountUpDelay, format);
}

// Raises the value of the fruit itself, so the bonus goes along whether the fruit is rolled or
// composted. The plain compost value has to be read before SetValue, and the final one after it.
void MenuStageDogHouseReward::ShowFruit(Fruit& fruit) {
  const double plain = fruit.GetCompostValue();
  fruitImage->SetSprite(fruit.GetDefinition()->GetSprite());
  compostValue->SetColor(compostValueTextColor);
  compostValue->SetText(FormatGain(plain));
  if (!IsDogGolden()) return;
  fruit.SetValue(DogBonusProfile::MultiplyValueWithBonus(fruit.GetValue(false)));
  CountUpBonus(compostValue, plain, fruit.GetCompostValue(), kCountUpDelay, FormatGain);
}

void MenuStageDogHouseReward::CountUpBonus(Text* label, double from, double to, float delay,
                                           std::function<std::string(double)> format) {
  StartRoutine(CountUp({label, from, to, std::move(format), delay, BONUS_LERP_TIME,
                        glowingTextColor, textColorCurve, countUpSound}));
}

void MenuStageDogHouseReward::TakePressed() { Pay(1, *takeButton); }

// The reward stays unclaimed while the ad runs, and only a successful callback pays it.
void MenuStageDogHouseReward::DoublePressed() {
  if (!std::holds_alternative<double>(reward)) return;
  // The callback holds a Ref and tests it, since the page may be gone when the ad ends.
  AdsHandler::ShowRewardedAd([page = Ref<MenuStageDogHouseReward>(this)](bool success) {
    if (page) page->AdCompletedCallback(success);
  });
  SetDoubleButtonInteractable(AdsHandler::CanShowRewardedAd());
  CurrencyRewardOf(rewardType).reportAdStart();
}

void MenuStageDogHouseReward::AdCompletedCallback(bool success) {
  // A failed ad leaves the reward as it was, so it can still be taken plainly or another ad tried.
  if (!success) return SetDoubleButtonInteractable(AdsHandler::CanShowRewardedAd());
  CurrencyRewardOf(rewardType).reportAdComplete();
  Pay(AdsHandler::AdRewardMultiplier, *doubleButton);
}

// Pays an amount once: ClaimAndClose empties the reward, and later calls return early. The amount
// is a pointer into that reward, so it must be credited before the claim.
void MenuStageDogHouseReward::Pay(int multiplier, const Button& source) {
  const double* amount = std::get_if<double>(&reward);
  if (!amount) return;
  const Currency currency = CurrencyRewardOf(rewardType).currency;
  Credit(currency, *amount * multiplier);
  // The sounds are indexed by currency, not by reward type.
  AudioManager::PlaySound(earnedSounds[static_cast<size_t>(currency)]);
  FlyToTopBar(currency, Canvas::ScreenPointOf(source.Object()));
  ClaimAndClose();
}

// Does not go through ClaimAndClose, which would empty the reward and destroy the fruit that is
// still to be passed to RollFruit.
void MenuStageDogHouseReward::RollPressed() {
  const Fruit* fruit = std::get_if<Fruit>(&reward);
  if (!fruit) return;
  CloseDogHouse();
  RollStarter::RollFruit(*fruit);
  InGameRewarder::RewardClaimed();
}

void MenuStageDogHouseReward::CompostPressed() {
  const Fruit* fruit = std::get_if<Fruit>(&reward);
  // Further presses are ignored while a prompt is open, so there is one prompt at a time.
  if (!fruit || twoStep) return;
  twoStep = TwoStepSystemHandler::OpenTwoStepPrompt_Purchase(
      "Verifications/MulchCheck", {StringUtilities::OutputHighlightedString(fruit->GetFruitName())},
      "Verifications/MulchConfirmButton",
      "+ " + StringUtilities::FormatMoneyOutput(fruit->GetCompostValue()),
      [page = Ref<MenuStageDogHouseReward>(this)] {
        if (page) page->CompostConfirmCallback();
      });
}

void MenuStageDogHouseReward::CompostConfirmCallback() {
  const Fruit* fruit = std::get_if<Fruit>(&reward);
  if (!fruit) return;
  // Read now, because the prompt was still easing in when it opened.
  if (twoStep) mulchTwoStepPos = twoStep->GetConfirmButtonPosition();
  AudioManager::PlaySound(compostSoundEffect);
  // Credited before ClaimAndClose, because the fruit lives in the reward that it empties.
  Credit(Currency::Money, fruit->GetCompostValue());
  ClaimAndClose();
  FlyToTopBar(Currency::Money, mulchTwoStepPos);
}

void MenuStageDogHouseReward::ClaimAndClose() {
  // Emptied before anything else runs, so that no handler called from here on can pay it again.
  reward = {};
  InGameRewarder::RewardClaimed();
  CloseDogHouse();
}

void MenuStageDogHouseReward::CloseDogHouse() {
  Object()->GetComponentInParent<DogHouseMenu>()->CloseMenu();
}

void MenuStageDogHouseReward::SetDoubleButtonInteractable(bool interactable) {
  SetButtonAvailable(doubleButton, interactable, {doubleButtonTitle});
}

// Ads can become available or run out while the page is open, so the button is refreshed every
// frame, except when a fruit has hidden it.
void MenuStageDogHouseReward::OnFrame() {
  if (doubleButton->Object()->IsActive()) {
    SetDoubleButtonInteractable(AdsHandler::CanShowRewardedAd());
  }
}

void MenuStageDogHouseReward::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  dog.Describe(fields);
  REQUIRED_FIELD(doubleButton);
  REQUIRED_FIELD(doubleButtonTitle);
  REQUIRED_FIELD(takeButton);
  REQUIRED_FIELD(keepButton);
  REQUIRED_FIELD(rollButton);
  REQUIRED_FIELD(currencyGroup);
  REQUIRED_FIELD(currencySpeechBubbleText);
  REQUIRED_FIELD(fruitGroup);
  REQUIRED_FIELD(fruitImage);
  REQUIRED_FIELD(compostValue);
  REQUIRED_FIELD(compostSoundEffect);
  REQUIRED_FIELD(earnedSounds);
  FIELD(countUpSound);
  FIELD(currencyTextColor);
  FIELD(compostValueTextColor);
  FIELD(glowingTextColor);
  FIELD(textColorCurve);
  OPERATION(TakePressed);
  OPERATION(DoublePressed);
  OPERATION(RollPressed);
  OPERATION(CompostPressed);
}

}  // namespace tg
