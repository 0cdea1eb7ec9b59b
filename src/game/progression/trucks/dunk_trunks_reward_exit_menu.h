// The screen that pays a truck's reward and leads back to the main menu.
#pragma once

#include "engine/render/material.h"
#include "game/progression/trucks/dunk_trucks.h"
#include "game/ui/menus/menu.h"

namespace tg {

class Button;
class Image;
class ParticleSystem;
class Sprite;
class Text;

class DunkTrunksRewardExitMenu : public Menu {
 public:
  void OnCreated() override;
  void OnRemoved() override;

 private:
  void ShowReward(DunkTruckRewardType rewardType, FruitRarity truckRarity, int rewardAmount);

  // Starts false for each menu instance. Nothing in the class declaration resets it.
  bool triggered = false;
};

class MenuStageZuzoRozovuRewardExit : public MenuStage {
 public:
  // The formatting and particle helpers are static, so they need no stage instance and cannot read
  // its widgets.
  static std::string FormatTextByRewardType(DunkTruckRewardType rewardType, int value, bool symbol);
  static int GetPlayerValueFromRewardType(DunkTruckRewardType rewardType);
  static float GetParticleTimeFromRewardAmount(int rewardAmount);
  // One particle for each unit of the reward: 250 gives 250, and zero gives none.
  static int GetParticleAmountFromRewardAmount(int rewardAmount) { return rewardAmount; }

  void ActivateTruckReward(DunkTruckRewardType rewardType, FruitRarity truckRarity,
                           int rewardAmount);
  // Pays the run's own scrap too.
  void ClaimReward(DunkTruckRewardType rewardType, int rewardAmount);
  // Answers true in every state of the stage, whether or not the reward has been claimed.
  bool OverrideGoBack() override { return true; }
  void ContinueButtonPushed();
  void LoadNextScene();

  void Describe(Fields& fields) override;
  void OnStart() override;

 private:
  static constexpr float ANIM_DELAY = 0.2f;  // Real seconds.

  // Takes its arguments by value, so they do not depend on the caller's variables if the routine
  // outlives the call.
  Routine PlayEffects(DunkTruckRewardType rewardType, FruitRarity truckRarity, int rewardAmount);
  void PlayParticles(DunkTruckRewardType rewardType, int rewardAmount);

  Ref<ParticleSystem> moneyPS;
  Ref<Text> rewardCurrencyStatusDisplay;
  Ref<Image> rewardCurrencyStatusSymbol;
  Ref<Text> rewardText;
  Ref<Animator> rewardAnimator;
  Held<Material> scrapParticleMaterial, goldParticleMaterial;
  const Sprite* scrapTexture = nullptr;  // The particles' pictures.
  const Sprite* goldTexture = nullptr;
  const Sprite* scrapSprite = nullptr;
  const Sprite* goldSprite = nullptr;
  Ref<Button> continueButton;
  Ref<Image> truck;
  // Four slots that start null. A rarity used as an index must lie in 0 to 3, since operator[]
  // does no range check.
  std::array<const Sprite*, 4> trucks{};  // By rarity.
  bool rewardClaimed = false;
};

}  // namespace tg
