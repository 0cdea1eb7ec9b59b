// The screen after a sale: the run is added to the fruit type's challenges, their rewards are
// collected, and the type may rise one level. All its waits are on real time.
#pragma once

#include <optional>

#include "game/progression/challenges/challenge_displayer.h"
#include "game/ui/menus/menu.h"

namespace tg {

class ChallengeUpdater : public Component {
 public:
  using OnUpdateCompleteAction = std::function<void()>;

  // Adds the finished run to the fruit type's challenges and saves, once: the sale does it, so that
  // a game that ends before this screen keeps the run, and the screen does it for a run that it
  // opens on without a sale.
  void AddRun(FruitTypes type);
  // Until the bars rise, they show the progress that the run found.
  void FillInDisplayInformation(FruitTypes type);
  // The callback comes once, as the screen is left.
  void RunUpdateRoutine(FruitTypes type, OnUpdateCompleteAction callback);
  void ContinueButtonPressed();
  // As a finger would: nothing happens until continuing is offered.
  void TryToContinue();

  void Describe(Fields& fields) override;

 private:
  Routine Update(FruitTypes type);
  // True if a challenge was completed by the run.
  bool RaiseBars(ChallengeLevelInfo info);
  Routine RaiseLevel(FruitTypes type);
  Routine CompleteLadder(FruitTypes type);
  Routine Celebrate();
  void ShowCompleteLook();
  void OfferContinue(bool offered);
  void Leave();

  OnUpdateCompleteAction updateCallback;
  std::optional<ChallengeLevelProgress> progressBeforeRun;  // Set once the run is added.
  bool barsRisen = false;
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
  // At a sale that leads to this screen.
  void AddRun();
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
