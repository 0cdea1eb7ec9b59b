// Notes when the player leaves the app, and presents money for the time away on their return.
#pragma once

#include "engine/effects/animation_curve.h"
#include "game/core/timescale_manager.h"
#include "game/progression/dog_house/dog_house_visuals.h"

namespace tg {

class Button;
class SoundEffect;
class Text;

class OutOfGameRewarder : public Component {
 public:
  static constexpr float BONUS_LERP_TIME = 1;  // Seconds.

  void ThanksPressed();
  void AdBoostPressed();
  void AutoAcceptOnBackButton();
  // Does nothing while a reward is being worked out or shown.
  void UpdateDateTimeOfAppLeave();
  // The reward over the orchard's average value, to two decimals.
  float RewardRatio() const;

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;
  void OnAppQuit() override { UpdateDateTimeOfAppLeave(); }

 private:
  bool IsPanelShown() const { return uiRoot->IsActiveSelf(); }
  void WaitToReward();
  Routine CheckForReward();
  // False when there is nothing to present.
  bool RewardForOutOfGameTime();
  void ShowRewardUI();
  void StartOfferingAd();
  void StopOfferingAd();
  Routine OfferAd();
  void OnAdCompleted(bool success);
  void ResumeTime();
  void Pay(int multiplier, const Button& source);
  Routine ShowOwnTopBar();
  static void ShowZuzoRozovuIfPossible();
  void OnSceneChanged();
  void OnSceneLoaded();

  Ref<SceneObject> uiRoot;
  Ref<SceneObject> topBar;
  Ref<Text> earningsText, adBoostButtonTitle;
  Ref<Button> adBoostButton, takeButton;
  DogPicture dog;
  const SoundEffect* earnedSound = nullptr;
  const SoundEffect* countUpSound = nullptr;  // Under the golden dog's count.
  Color currencyTextColor{1}, glowingTextColor{1};
  AnimationCurve textColorCurve;
  int requiredAmountOfTimeAway = 60;  // Seconds.

  double reward = 0;
  double orchardAverageValue = 0;
  PauseHold pause;
  bool runningRewardCode = false;
  RoutineHandle countUpRoutine, adOfferRoutine, topBarRoutine;
};

}  // namespace tg
