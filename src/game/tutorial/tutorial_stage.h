// One instruction panel of a tutorial. Each kind derived from it waits for one thing and then
// raises an authored action list, which decides what comes next.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Animator;
class SoundEffect;
class Tutorial;

class TutorialStage : public Component {
 public:
  virtual void OpenStage();
  virtual void CloseStage();
  // Seconds of real time.
  void OpenStage(float delay);
  void CloseStage(float delay);

  void Describe(Fields& fields) override;

 protected:
  // From the opening until it is told to close; its outro may still be showing after that.
  bool IsOpen() const { return isOpen; }

 private:
  SceneObject* Root() const { return rootOverride ? rootOverride.Get() : Object(); }
  void Later(float delay, void (TutorialStage::*step)());
  Routine WaitThen(float delay, void (TutorialStage::*step)());
  void BlockTouches();
  void AllowTouches();
  void FinishClosing();

  Ref<SceneObject> rootOverride;
  Ref<Tutorial> tutorial;
  bool pauseOnOpen = false;
  bool unPauseOnClose = false;
  bool playIntroAnim = true;
  bool playOutroAnim = true;
  ActionList OnStageOpen;
  bool playAudioOnThisStage = true;
  const SoundEffect* backButtonSound = nullptr;
  Ref<SceneObject> raycastBlocker;
  Ref<Animator> m_Animator;
  bool isOpen = false;
};

// A stage that listens to a game event exactly while it is open, and raises a list at each.
class ListeningStage : public TutorialStage {
 public:
  void OpenStage() override;
  void CloseStage() override;

  void Describe(Fields& fields) override;

 protected:
  // `listName` is what content calls the list.
  template <class... Args>
  ListeningStage(Event<Args...>& event, const char* listName)
      : event(event),
        listen([this, &event] { event.Add(this, [this](const Args&...) { onHeard.Invoke(); }); }),
        listName(listName) {}

 private:
  EventBase& event;
  std::function<void()> listen;
  const char* listName;
  ActionList onHeard;
};

}  // namespace tg
