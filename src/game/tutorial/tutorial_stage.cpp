/*
 * Opens an instruction panel, holds touches back for a moment, and closes the panel with or
 * without an outro. OpenStage finds the parent Tutorial, becomes its current stage and runs the
 * authored list; CloseStage reaches FinishClosing either directly or after the outro. Delayed
 * steps pass through Later as routines. The touch blocker is shared by the tutorial's stages, so
 * AllowTouches asks which stage is current before hiding it.
 */
#include "game/tutorial/tutorial_stage.h"

#include "engine/effects/animator.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/sound_effect.h"
#include "game/core/timescale_manager.h"
#include "game/tutorial/tutorial.h"

namespace tg {
namespace {

constexpr float kBlockSeconds = 1;
constexpr float kOutroSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(TutorialStage);

void TutorialStage::OpenStage() {
  m_Animator = Root()->GetComponent<Animator>();
  tutorial = Object()->GetComponentInParent<Tutorial>();
  if (!tutorial) return LogError("Could not find my parent Tutorial.  Aborting OpenStage().");
  if (const int index = tutorial->GetIndexOfStage(this); index < 0) {
    LogError("Recieved an invalid index!  Aborting OpenStage().");
  } else {
    // Set before the list runs, as an action in it may close this stage again, and that must not
    // be overwritten.
    isOpen = true;
    tutorial->SetStageIndex(index);
    if (pauseOnOpen) TimescaleManager::Pause();
    Root()->SetActive(true);
    OnStageOpen.Invoke();
  }
  if (m_Animator && !playIntroAnim) m_Animator->SetTrigger("SkipIntro");
  BlockTouches();
}

void TutorialStage::CloseStage() {
  isOpen = false;
  if (backButtonSound) AudioManager::PlaySound(backButtonSound);
  // With no animator or no outro there is nothing to wait for, so the panel goes within this call.
  if (!m_Animator || !playOutroAnim) return FinishClosing();
  m_Animator->SetTrigger("FinishedTutorial");
  Later(kOutroSeconds, &TutorialStage::FinishClosing);
}

// The pointer names the virtual overload without arguments, so a ListeningStage still subscribes
// when opened after a delay.
void TutorialStage::OpenStage(float delay) { Later(delay, &TutorialStage::OpenStage); }

void TutorialStage::CloseStage(float delay) { Later(delay, &TutorialStage::CloseStage); }

// The tutorial owns the wait, since this stage's object may be inactive.
void TutorialStage::Later(float delay, void (TutorialStage::*step)()) {
  Component* owner = Object()->GetComponentInParent<Tutorial>();
  (owner ? owner : this)->StartRoutine(WaitThen(delay, step));
}

Routine TutorialStage::WaitThen(float delay, void (TutorialStage::*step)()) {
  // Real time, because a stage may have paused the game, and the unpausing itself can wait behind
  // this delay.
  co_await RealSeconds(delay);
  (this->*step)();
}

void TutorialStage::BlockTouches() {
  raycastBlocker = tutorial->GetRaycastBlocker();
  if (!raycastBlocker) return LogWarning("No raycast blocker!");
  raycastBlocker->SetActive(true);
  Later(kBlockSeconds, &TutorialStage::AllowTouches);
}

// The blocker is shared: once a later stage has opened, it is that stage's to take away.
void TutorialStage::AllowTouches() {
  // Say stage A starts its outro at 0 s and B opens at 0.2 s. A's FinishClosing comes here at 0.5
  // s, finds B current and open, and leaves the blocker; B's own call takes it away at 1.2 s.
  const TutorialStage* current = tutorial ? tutorial->GetCurrentStage() : nullptr;
  const bool isTakenOver = current && current != this && current->isOpen;
  if (raycastBlocker && !isTakenOver) raycastBlocker->SetActive(false);
}

void TutorialStage::FinishClosing() {
  if (unPauseOnClose) TimescaleManager::UnPause();
  Root()->SetActive(false);
  AllowTouches();
}

void TutorialStage::Describe(Fields& fields) {
  FIELD(rootOverride);
  FIELD(pauseOnOpen);
  FIELD(unPauseOnClose);
  FIELD(playIntroAnim);
  FIELD(playOutroAnim);
  FIELD(OnStageOpen);
  FIELD(playAudioOnThisStage);
  FIELD(backButtonSound);
  using Now = void (TutorialStage::*)();
  using Delayed = void (TutorialStage::*)(float);
  // The casts choose between the overloads, and the delayed ones get names of their own so that
  // content can tell them apart.
  fields.Operation("OpenStage", this, Now{&TutorialStage::OpenStage});
  fields.Operation("CloseStage", this, Now{&TutorialStage::CloseStage});
  fields.Operation("OpenStageAfter", this, Delayed{&TutorialStage::OpenStage});
  fields.Operation("CloseStageAfter", this, Delayed{&TutorialStage::CloseStage});
}

void ListeningStage::OpenStage() {
  TutorialStage::OpenStage();
  // Subscribes last, so an event raised while the panel is still opening is not heard.
  listen();
}

void ListeningStage::CloseStage() {
  // Unsubscribes first, so nothing raised during the closing can set off the list.
  event.RemoveAll(this);
  TutorialStage::CloseStage();
}

void ListeningStage::Describe(Fields& fields) {
  TutorialStage::Describe(fields);
  fields.Add(listName, onHeard);
}

}  // namespace tg
