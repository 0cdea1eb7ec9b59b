// The screen behind a market gate: sell the fruit, plainly or with a boost, or roll on. It stops
// game time, and is not on the menu stack.
#pragma once

#include "engine/scene/singleton.h"
#include "game/core/timescale_manager.h"

namespace tg {

class Animator;
class AvailableUpgradeNotice;
class Button;
class Camera;
class Fruit;
class LocalizedText;
class ParticleSystem;
class RectTransform;
class Text;
class UI_3DFruitPreviewHandler;
class UI_PlayerMoneyDisplay;

class FruitMarketMenu : public Component, public Singleton<FruitMarketMenu> {
 public:
  static constexpr int PREMIUM_BOOST_COST = 5;

  static inline Event<> OnFruitMarketEntered;
  static inline Event<> OnPremiumBoosted;  // Before the sale.

  // Without a market in the scene these do nothing, or give null.
  static void StartMarketMenu(float bonusMultiplier = 1);
  static RectTransform* GetCurrentStatsFrame();
  static Button* GetCurrentSellButton();
  static Button* GetCurrentPremiumBoostButton();

  static void CheckAchievement(double saleAmount);

  // The four choices. Once one is made, and while an ad plays, the others do nothing.
  void Sell();
  void PremiumBoost();
  void AdBoost();
  void Cancel();
  // Goes on from the sold notice.
  void Sold();

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  bool IsChoosing() const { return choiceMenu->IsActive() && !isWatchingAd; }
  void StartMenu();
  void ShowStall(bool shown);
  void UpdateUI();
  void UpdateRarityColors(const Fruit& fruit);
  void ShowEarnings();
  void UpdatePremiumButton();
  bool UpdateAdButton();
  Routine CheckForAds();
  void AdFinished(bool success);
  int FruitValueRatio() const;
  float TakeBoost();
  void ShowSale(double amount);
  void PlayMoneyParticles(double amount, bool isBoosted);
  void StartMoneyCounter();
  void ShowAvailableUpgrades();
  Routine ContinueAfter(float seconds);
  void GoBack();

  Ref<SceneObject> stall;  // The scenery behind both the choice and the notice.
  Ref<SceneObject> choiceMenu;
  Ref<RectTransform> statsFrame;
  Ref<LocalizedText> fruitTitle;
  Ref<Text> fruitSubTitle;
  Ref<UI_3DFruitPreviewHandler> fruitPreviewer;
  Ref<Camera> fruitPreviewCamera;
  Ref<Camera> mainCamera;
  Ref<Text> totalTrickPoints, trickPointsPayout;
  Ref<Text> totalDistance, totalDistancePayout;
  Ref<Text> scrapCollected;
  Ref<Button> sellButton;
  Ref<Text> sellButtonText;
  Ref<Button> premiumBoostButton;
  Ref<Text> premiumBoostTitle, premiumBoostText, premiumBoostReward;
  Ref<Button> adBoostButton;
  Ref<Text> adBoostTitle, adBoostCost, adBoostReward;
  float premiumBoostMultiplier = 3;
  float adBoostMultiplier = 2;

  Ref<SceneObject> sellNotification;
  Ref<Animator> sellAnimator;
  Ref<Text> fruitValueDisplay;
  Ref<ParticleSystem> moneyPS;
  Ref<UI_PlayerMoneyDisplay> moneyDisplay;
  TemplateOf<AvailableUpgradeNotice> upgradeNoticeTemplate;
  Ref<SceneObject> upgradeNoticeLayoutGroup;
  Ref<SceneObject> soldFor, soldForTarget, amountTarget;

  float marketMultiplier = 1;
  bool premiumBoost = false;
  bool adBoost = false;
  bool isWatchingAd = false;
  bool upgradeNotice = false;
  PauseHold pause;
  RoutineHandle checkForAdsCo;
  RoutineHandle openSoldAfterDelay;
};

}  // namespace tg
