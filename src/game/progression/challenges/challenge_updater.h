// The screen after a sale: the run is added to the fruit type's challenges, their rewards are
// collected, and the type may rise one level. All its waits are on real time.
#pragma once

#include "game/progression/challenges/challenge_displayer.h"
#include "game/ui/menus/menu.h"

namespace tg {

class ChallengeUpdater : public Component {
 public:
  using OnUpdateCompleteAction = std::function<void()>;

  void FillInDisplayInformation(FruitTypes type);
  // The callback comes once, as the screen is left.
  void RunUpdateRoutine(FruitTypes type, OnUpdateCompleteAction callback);
  void ContinueButtonPressed();
  // As a finger would: nothing happens until continuing is offered.
  void TryToContinue();

  void Describe(Fields& fields) override;

 private:
  Routine Update(FruitTypes type);
  // True if a challenge was completed by it.
  bool ApplyRun(ChallengeLevelInfo info);
  Routine RaiseLevel(FruitTypes type);
  Routine CompleteLadder(FruitTypes type);
  Routine Celebrate();
  void ShowCompleteLook();
  void OfferContinue(bool offered);
  void Leave();

  OnUpdateCompleteAction updateCallback;
  Ref<LocalizedText> levelText;
  std::vector<Ref<SceneObject>> levelStars;  // One is active for each level reached.
  Ref<Button> continueButton;
  bool continueButtonPressed = false;
  ActionList OnChallengeUpdaterCompleted;
  ActionList onCelebration;
  std::array<Ref<UI_SingleChallengeDisplayer>, CHALLENGES_PER_LEVEL> challengeDisplayers;
  const SoundEffect* barFillSound = nullptr;
  const SoundEffect* challengeCompleteSound = nullptr;
  const SoundEffect* fruitLevelUpSound = nullptr;
  Ref<SceneObject> levelUpBoundingBox;
  Ref<SceneObject> confettiTarget;
  Ref<Image> headerBackgroundTarget;
  Held<Material> headerBackgroundCompleteMaterial;
  std::vector<Ref<Image>> headerTufts;
  Held<Material> headerTuftsCompleteMaterial;
  std::vector<Ref<Image>> completeArrows;
  const Sprite* completeArrowsMaxedSprite = nullptr;
};

class UI_ChallengeUpdateMenu : public Menu {
 public:
  void OpenMenu() override;
  // There is no run to go back to, so the back key continues.
  void GoBack() override;
  void OnUpdateComplete();

  void Describe(Fields& fields) override;

 private:
  ChallengeUpdater* Updater() const;

  std::vector<Ref<SceneObject>> disableWhenOpened;
  Ref<Image> fruitPicture;
};

}  // namespace tg
