/*
 * Opens the reward page when a truck's reward event fires, pays the player and plays the count-up.
 * The menu listens from its creation and hands the event's values to its stage. The stage credits
 * the profile first and animates afterwards, working back from the new balance to the old one. The
 * continue button loads the main menu.
 */
#include "game/progression/trucks/dunk_trunks_reward_exit_menu.h"

#include "engine/effects/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/text/sprite.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets.h"
#include "game/core/scene_handler.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/player_score_tracker.h"
#include "game/services/analytics_handler.h"
#include "game/ui/menus/ui_handler.h"
#include "game/ui/widgets/currency.h"
#include "game/ui/widgets/easing.h"
#include "game/ui/widgets/rarity_colors.h"

namespace tg {
namespace {

constexpr int kLargestShortBurst = 200;
constexpr float kSecondsBeforeCounting = 1;

bool IsGold(DunkTruckRewardType type) { return type == DunkTruckRewardType::Gold; }

Currency CurrencyOf(DunkTruckRewardType type) {
  return IsGold(type) ? Currency::Premium : Currency::Scrap;
}

}  // namespace

REGISTER_COMPONENT(DunkTrunksRewardExitMenu);
REGISTER_COMPONENT(MenuStageZuzoRozovuRewardExit);

void DunkTrunksRewardExitMenu::OnCreated() {
  Menu::OnCreated();
  // Added at creation, since the event comes before the page is opened.
  DunkTruckRewardManager::OnDunkTruckRewardTriggered.Add(this,
                                                         &DunkTrunksRewardExitMenu::ShowReward);
}

void DunkTrunksRewardExitMenu::OnRemoved() {
  // Triggering a reward clears the whole event, so only a menu that never heard it has to take
  // itself off.
  if (!triggered) DunkTruckRewardManager::OnDunkTruckRewardTriggered.RemoveAll(this);
  Menu::OnRemoved();
}

void DunkTrunksRewardExitMenu::ShowReward(DunkTruckRewardType rewardType, FruitRarity truckRarity,
                                          int rewardAmount) {
  UIHandler::OpenAndPush(this);
  triggered = true;
  // The stage is searched for among inactive objects too, so it is found whether or not it is
  // showing yet.
  Object()
      ->GetComponentInChildren<MenuStageZuzoRozovuRewardExit>(Inactive::Include)
      ->ActivateTruckReward(rewardType, truckRarity, rewardAmount);
}

std::string MenuStageZuzoRozovuRewardExit::FormatTextByRewardType(DunkTruckRewardType rewardType,
                                                                  int value, bool symbol) {
  return (symbol ? FormatAmount : FormatAmountWithoutIcon)(CurrencyOf(rewardType), value);
}

int MenuStageZuzoRozovuRewardExit::GetPlayerValueFromRewardType(DunkTruckRewardType rewardType) {
  return static_cast<int>(AmountHeld(CurrencyOf(rewardType)));
}

// Sets both the length of the particle burst and that of the count, so the two last equally long.
// A reward of 200 still takes 1 second, and 201 takes 2.
float MenuStageZuzoRozovuRewardExit::GetParticleTimeFromRewardAmount(int rewardAmount) {
  return rewardAmount <= kLargestShortBurst ? 1 : 2;
}

void MenuStageZuzoRozovuRewardExit::ActivateTruckReward(DunkTruckRewardType rewardType,
                                                        FruitRarity truckRarity, int rewardAmount) {
  // Has to come before PlayEffects, which reads the balance and takes it as the end of the count.
  ClaimReward(rewardType, rewardAmount);
  StartRoutine(PlayEffects(rewardType, truckRarity, rewardAmount));
  // The sprites must be listed in the order of FruitRarity, with one for each rarity a truck can
  // have.
  truck->SetSprite(trucks.at(static_cast<size_t>(truckRarity)));
  AnalyticsHandler::ZuzoRozovu_Dunk(EnumName(truckRarity));
}

void MenuStageZuzoRozovuRewardExit::ClaimReward(DunkTruckRewardType rewardType, int rewardAmount) {
  // A second call pays nothing, neither the reward nor the run's scrap.
  if (std::exchange(rewardClaimed, true)) return;
  IsGold(rewardType) ? PlayerProfileHandler::ChangePlayerProfile_Premium(rewardAmount)
                     : PlayerProfileHandler::ChangePlayerProfile_Scrap(rewardAmount);
  // The scrap picked up in the run is paid here whichever currency the truck gives, so a gold
  // truck changes both balances.
  PlayerProfileHandler::ChangePlayerProfile_Scrap(PlayerScoreTracker::GetScrapCollected());
}

void MenuStageZuzoRozovuRewardExit::ContinueButtonPushed() {
  // Dropping the listeners first means a second press can't load the scene again.
  continueButton->OnClick.Clear();
  LoadNextScene();
}

void MenuStageZuzoRozovuRewardExit::LoadNextScene() {
  SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
}

void MenuStageZuzoRozovuRewardExit::Describe(Fields& fields) {
  MenuStage::Describe(fields);
  REQUIRED_FIELD(moneyPS);
  REQUIRED_FIELD(rewardCurrencyStatusDisplay);
  REQUIRED_FIELD(rewardCurrencyStatusSymbol);
  REQUIRED_FIELD(rewardText);
  FIELD(rewardAnimator);
  FIELD(scrapParticleMaterial);
  FIELD(goldParticleMaterial);
  REQUIRED_FIELD(scrapTexture);
  REQUIRED_FIELD(goldTexture);
  REQUIRED_FIELD(scrapSprite);
  REQUIRED_FIELD(goldSprite);
  REQUIRED_FIELD(continueButton);
  REQUIRED_FIELD(truck);
  REQUIRED_FIELD(trucks);
}

void MenuStageZuzoRozovuRewardExit::OnStart() {
  continueButton->OnClick.Add(this, &MenuStageZuzoRozovuRewardExit::ContinueButtonPushed);
}

Routine MenuStageZuzoRozovuRewardExit::PlayEffects(DunkTruckRewardType rewardType,
                                                   FruitRarity truckRarity, int rewardAmount) {
  if (auto* colors = GetComponent<UI_FruitRarityBasedColorChanger>())
    colors->SetColors(truckRarity);
  // The balance already holds the reward and the run's scrap. With 100 scrap before, 20 collected
  // and a reward of 30, the end is 150 and the count starts from 120, so it shows the truck's
  // reward alone.
  const int end = GetPlayerValueFromRewardType(rewardType);
  const CountUpPlan count{
      .label = rewardCurrencyStatusDisplay,
      .from = static_cast<double>(end - rewardAmount),
      .to = static_cast<double>(end),
      .format = [=](double value) { return FormatTextByRewardType(rewardType, value, false); },
      .delay = kSecondsBeforeCounting,
      .seconds = GetParticleTimeFromRewardAmount(rewardAmount)};
  rewardCurrencyStatusSymbol->SetSprite(IsGold(rewardType) ? goldSprite : scrapSprite);
  // Puts up the starting figure at once; otherwise the old text would stand through the animation
  // and the delay before counting.
  rewardCurrencyStatusDisplay->SetText(count.format(count.from));
  rewardText->SetText(FormatTextByRewardType(rewardType, rewardAmount, true));
  if (rewardAnimator) {
    rewardAnimator->SetTrigger("Sold");
    // The wait is for the animation, so without an animator the particles start straight away.
    co_await RealSeconds(ANIM_DELAY);
  }
  PlayParticles(rewardType, rewardAmount);
  // Starts together with the particles, but its own delay holds the figure still for the first
  // second.
  co_await CountUp(count);
}

void MenuStageZuzoRozovuRewardExit::PlayParticles(DunkTruckRewardType rewardType,
                                                  int rewardAmount) {
  // A reference, so the changes reach the particle system itself; they are all made before Play
  // starts it.
  ParticleSettings& settings = moneyPS->settings;
  settings.duration = GetParticleTimeFromRewardAmount(rewardAmount);
  settings.rate = static_cast<float>(GetParticleAmountFromRewardAmount(rewardAmount));
  settings.material = IsGold(rewardType) ? goldParticleMaterial : scrapParticleMaterial;
  settings.sprite = IsGold(rewardType) ? goldTexture : scrapTexture;
  moneyPS->Play();
}

}  // namespace tg
