// The dog-house menu: the dog digs until a reward is ready, and then hands it over.
#pragma once

#include "engine/effects/animation_curve.h"
#include "game/core/timescale_manager.h"
#include "game/progression/dog_house/dog_house_visuals.h"
#include "game/progression/dog_house/in_game_rewarder.h"
#include "game/ui/menus/menu.h"

namespace tg {

class Button;
class SoundEffect;
class Text;
class TwoStepSystem;

// Either stage can be the first, and OpenCorrectMenuStage leaves one of the two open. Going back
// is the same as closing.
class DogHouseMenu : public Menu {
 public:
  void OpenMenu() override;
  void CloseMenu() override;
  void GoBack() override { CloseMenu(); }
  // Asks the rewarder again on each call, so it suits any moment when the claimable state may have
  // changed.
  void OpenCorrectMenuStage();

  void Describe(Fields& fields) override;

 private:
  Ref<MenuStage> digging;
  Ref<MenuStage> rewardReady;
};

class MenuStageDogHouseDigging : public MenuStage {
 public:
  void OpenMenuStage() override;
  void CloseMenuStage() override;

  void Describe(Fields& fields) override;

 private:
  Routine WatchForReward();

  // Looked up at each opening, before the watch that needs it.
  Ref<DogHouseMenu> menu;
  DogPicture dog;
  // Runs from OpenMenuStage until CloseMenuStage or until a reward is found.
  RoutineHandle checkRoutine;
};

// Offers take and double for an amount, or keep, roll and compost for a fruit.
class MenuStageDogHouseReward : public MenuStage {
 public:
  static constexpr float BONUS_LERP_TIME = 1;  // Seconds.

  void OpenMenuStage() override;
  void CloseMenuStage() override;

  void TakePressed();
  void DoublePressed();
  void RollPressed();
  void CompostPressed();
  void AdCompletedCallback(bool success);
  void CompostConfirmCallback();
  void SetDoubleButtonInteractable(bool interactable);

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  // Takes a reference because the bonus is written back into the reward.
  void ShowAmount(double& amount);
  void ShowFruit(Fruit& fruit);
  void CountUpBonus(Text* label, double from, double to, float delay,
                    std::function<std::string(double)> format);
  // The particles fly from the source button.
  void Pay(int multiplier, const Button& source);
  void ClaimAndClose();
  void CloseDogHouse();

  Ref<Button> doubleButton, takeButton, keepButton, rollButton;
  Ref<Text> doubleButtonTitle, currencySpeechBubbleText, compostValue;
  Ref<SceneObject> currencyGroup, fruitGroup;
  Ref<Image> fruitImage;
  const SoundEffect* compostSoundEffect = nullptr;
  std::array<const SoundEffect*, 3> earnedSounds{};  // Money, scrap and premium.
  const SoundEffect* countUpSound = nullptr;         // Under the golden dog's count.
  DogPicture dog;
  Color currencyTextColor{1}, compostValueTextColor{1}, glowingTextColor{1};
  AnimationCurve textColorCurve;

  // Held from OpenMenuStage to CloseMenuStage.
  PauseHold pause;
  // Copied together with the reward, as the rewarder may roll another type while this page is
  // open.
  InGameRewarder::RewardType rewardType = InGameRewarder::RewardType::Money;
  InGameRewarder::Reward reward;  // The page's own copy, which the dog bonus multiplies.
  Ref<TwoStepSystem> twoStep;     // The compost prompt, while it is open.
  // Kept so that the particles have a starting point once the menu is closed.
  Vector2 mulchTwoStepPos{0};
};

}  // namespace tg
