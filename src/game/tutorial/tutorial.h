// A tutorial: an ordered list of stages, during which nothing is saved.
#pragma once

#include "engine/scene/component.h"
#include "game/tutorial/tutorial_completion_profile.h"

namespace tg {

class TutorialStage;

class Tutorial : public Component {
 public:
  virtual void Begin();
  virtual void TutorialComplete();
  // Completes this one and all the others, and returns to the main menu.
  virtual void DebugTutorialComplete();

  // -1, with a warning, for a stage of some other tutorial.
  int GetIndexOfStage(const TutorialStage* stage) const;
  void SetStageIndex(int index);
  // The stage opened last.
  TutorialStage* GetCurrentStage() const { return Stages.at(stageIdx); }
  SceneObject* GetRaycastBlocker() const { return raycastBlocker; }

  void Describe(Fields& fields) override;
  void OnRemoved() override;

 protected:
  std::vector<Ref<TutorialStage>> Stages;

 private:
  TutorialTypes tutorialType = TutorialTypes::Introduction;
  int stageIdx = 0;
  Ref<SceneObject> raycastBlocker;
};

// Begins in the main menu, so its template carries KeepAcrossScenes, and ends at the market.
class TutorialIntroduction : public Tutorial {
 public:
  void Begin() override;
  void RestrictMarketSpawning();
  void LiftMarketSpawningRestriction();

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void ActiveSceneChanged();

  int stageToOpenOnEnteringTutorialLevel = 0;
};

// Holds the orchard's carousel still until a fruit is picked.
class TutorialTreePicking : public Tutorial {
 public:
  void Begin() override;
  void TutorialComplete() override;

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;
};

}  // namespace tg
