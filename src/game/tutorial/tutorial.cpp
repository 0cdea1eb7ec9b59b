/*
 * Runs a tutorial from its first stage to its end. Begin turns saving off before stage 0 opens;
 * TutorialComplete marks the type as finished, turns saving back on, writes the profile and then
 * has TutorialHandler destroy the object. In between, the stages report their own index through
 * SetStageIndex, which is how GetCurrentStage keeps up. The two derived kinds tie TutorialComplete
 * to a game event while they are enabled, so the player's action ends the lesson.
 */
#include "game/tutorial/tutorial.h"

#include "engine/scene/scenes.h"
#include "game/core/scene_handler.h"
#include "game/level/level_generator.h"
#include "game/orchard/orchard_menu.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/saving_handler.h"
#include "game/run/player_character.h"
#include "game/services/analytics_handler.h"
#include "game/tutorial/tutorial_handler.h"
#include "game/tutorial/tutorial_stage.h"

namespace tg {

REGISTER_COMPONENT(Tutorial);
REGISTER_COMPONENT(TutorialIntroduction);
REGISTER_COMPONENT(TutorialTreePicking);

// Saving stops before the first stage opens, since opening one may give the player what the
// lesson asks them to spend, and each change of the profile saves at once.
void Tutorial::Begin() {
  SavingHandler::RestrictSaving();
  // The last sibling lies over the others, so the blocker catches touches meant for any of them.
  if (raycastBlocker) raycastBlocker->SetSiblingIndex(raycastBlocker->Parent()->ChildCount() - 1);
  stageIdx = 0;
  // Needs at least one stage, as front() of an empty list is undefined.
  Stages.front()->OpenStage();
  AnalyticsHandler::Tutorial_Start(EnumName(tutorialType));
}

// The order matters: the restriction must be gone before the profile is written, or the completion
// would not be stored. Destroying comes last, after the final use of tutorialType here.
void Tutorial::TutorialComplete() {
  PlayerProfileHandler::GetTutorialCompletionProfile().TutorialComplete(tutorialType);
  SavingHandler::LiftSavingRestriction();
  PlayerProfileHandler::SavePlayerProfile();
  AnalyticsHandler::Tutorial_Complete(EnumName(tutorialType));
  TutorialHandler::DestroyCurrentTutorial();
}

void Tutorial::DebugTutorialComplete() {
  // Virtual, so a derived kind's own clean-up runs too, such as giving swiping back.
  TutorialComplete();
  PlayerProfileHandler::GetTutorialCompletionProfile().DebugMakeTutorialComplete(tutorialType);
  SceneHandler::LoadScene(SceneHandler::Scenes::MAINMENU);
}

// Compares pointers and returns the first match, so a stage listed twice is known by its lower
// index.
int Tutorial::GetIndexOfStage(const TutorialStage* stage) const {
  for (int i = 0; i < std::ssize(Stages); ++i) {
    if (Stages[i] == stage) return i;
  }
  LogWarning("There is no matching TutorialStage in this list.");
  return -1;
}

void Tutorial::SetStageIndex(int index) {
  // With three stages 0 to 2 pass, while -1 and 3 leave stageIdx as it was, which keeps the at()
  // in GetCurrentStage from throwing.
  if (index < 0 || index >= std::ssize(Stages)) {
    return LogWarning("SetStageIndes( {} ): index is invalid, aborted.", index);
  }
  stageIdx = index;
}

void Tutorial::Describe(Fields& fields) {
  REQUIRED_FIELD(tutorialType);
  REQUIRED_FIELD(Stages);
  FIELD(raycastBlocker);
  OPERATION(TutorialComplete);
  OPERATION(DebugTutorialComplete);
}

// One that goes with its scene, unfinished, must not leave saving off for good.
void Tutorial::OnRemoved() {
  // After a normal completion the handler has already let go of this tutorial, so the test fails
  // and a restriction set since by a successor stays in force.
  if (TutorialHandler::GetCurrentTutorial() == this) SavingHandler::LiftSavingRestriction();
}

void TutorialIntroduction::Begin() {
  Tutorial::Begin();
  Scenes::OnActiveSceneChanged.Add(this, &TutorialIntroduction::ActiveSceneChanged);
}

void TutorialIntroduction::ActiveSceneChanged() {
  // Other scenes may come first; the subscription stays until the right one is active.
  if (Scenes::ActiveName() != SceneHandler::Scenes::TUTORIAL) return;
  Stages.at(stageToOpenOnEnteringTutorialLevel)->OpenStage();
  // One opening is enough: entering the level again must not throw the player back to this stage.
  Scenes::OnActiveSceneChanged.RemoveAll(this);
}

// A member wrapper, so that authored action lists can reach the generator's switch as an
// operation.
void TutorialIntroduction::RestrictMarketSpawning() { LevelGenerator::RestrictMarketSpawning(); }

void TutorialIntroduction::LiftMarketSpawningRestriction() {
  LevelGenerator::LiftMarketSpawningRestriction();
}

void TutorialIntroduction::Describe(Fields& fields) {
  Tutorial::Describe(fields);
  REQUIRED_FIELD(stageToOpenOnEnteringTutorialLevel);
  OPERATION(RestrictMarketSpawning);
  OPERATION(LiftMarketSpawningRestriction);
}

void TutorialIntroduction::OnEnabled() {
  PlayerCharacter::OnPlayerEnteredMarket.Add(this, &TutorialIntroduction::TutorialComplete);
}

void TutorialIntroduction::OnDisabled() { PlayerCharacter::OnPlayerEnteredMarket.RemoveAll(this); }

void TutorialTreePicking::Begin() {
  Tutorial::Begin();
  OrchardMenu::SetSwipingEnabled(false);
}

void TutorialTreePicking::TutorialComplete() {
  Tutorial::TutorialComplete();
  SetEnabled(false);  // Or its last frame would switch swiping off again.
  OrchardMenu::SetSwipingEnabled(true);
}

void TutorialTreePicking::OnEnabled() {
  OrchardMenu::OnFruitPicked.Add(this, &TutorialTreePicking::TutorialComplete);
}

void TutorialTreePicking::OnFrame() {
  // Checked anew each frame, because other code may switch swiping back on while the lesson runs.
  if (OrchardMenu::IsSwipingEnabled()) OrchardMenu::SetSwipingEnabled(false);
}

void TutorialTreePicking::OnDisabled() { OrchardMenu::OnFruitPicked.RemoveAll(this); }

}  // namespace tg
