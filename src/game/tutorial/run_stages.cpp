// The stages of the introduction: the gift of a fruit, and the lessons on the slope.
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/date_time_utilities.h"
#include "game/core/string_utilities.h"
#include "game/core/timescale_manager.h"
#include "game/level/level_generator.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/run/player_character.h"
#include "game/run/roll_starter.h"
#include "game/services/analytics_handler.h"
#include "game/tutorial/tutorial_stage.h"

namespace tg {

// Works in two steps: opening shows the fruit and its value, and the roll button then creates that
// fruit, starts the run and closes the stage.
class TutorialStage_GiveFruitAndRoll : public TutorialStage {
 public:
  void OpenStage() override {
    TutorialStage::OpenStage();
    // Without a fruit the stage still opens, but the panel keeps its content and the roll button
    // does nothing.
    if (!fruitToGive) return;
    fruitImage->SetSprite(fruitToGive->GetSprite());
    fruitNameText->SetTerm(fruitToGive->GetNameLocalizationKey());
    fruitValueText->SetText(StringUtilities::FormatMoneyOutput(fruitValue));
  }

  void RollButtonPressed() {
    // A press while the stage is not open is ignored, so it cannot start a run.
    if (!fruitToGive || !IsOpen()) return;
    Fruit fruit(fruitToGive, DateTimeUtilities::GetDateTime());
    // Gives the fruit the same value that the panel showed, so the two cannot differ.
    fruit.SetValue(fruitValue);
    RollStarter::RollFruitInTutorial(fruit);
    PlayerProfileHandler::GetPlayerProfile_FruitStats().UpdateFruitDiscovery(fruitToGive);
    CloseStage();
  }

  void Describe(Fields& fields) override {
    TutorialStage::Describe(fields);
    FIELD(fruitToGive);
    FIELD(fruitValue);
    REQUIRED_FIELD(fruitImage);
    REQUIRED_FIELD(fruitNameText);
    REQUIRED_FIELD(fruitValueText);
    OPERATION(RollButtonPressed);
  }

 private:
  const FruitDefinition* fruitToGive = nullptr;
  double fruitValue = 100;
  Ref<Image> fruitImage;
  Ref<LocalizedText> fruitNameText;
  Ref<Text> fruitValueText;
};

// A stage that tests a condition every frame, until it has raised its list once.
class PollingStage : public TutorialStage {
 public:
  void CallEvent() {
    // The flag is set before the list is raised, so an action that calls back into this method
    // cannot raise it a second time. As an operation, it also lets content end the wait before the
    // condition holds.
    if (!std::exchange(eventCalled, true)) onMet.Invoke();
  }

  void Describe(Fields& fields) override {
    TutorialStage::Describe(fields);
    OPERATION(CallEvent);
  }
  void OnFrame() override {
    // Once the list has been raised the condition is no longer tested. Opening a stage does not
    // clear the flag by itself; a kind that should work again after reopening has to do so, as the
    // timed wait does.
    if (!eventCalled && IsMet()) CallEvent();
  }

 protected:
  virtual bool IsMet() = 0;

  ActionList onMet;  // Each kind gives it a name of its own in content.
  bool eventCalled = false;
};

class TutorialStage_WaitForLevelLoad : public PollingStage {
 public:
  void Describe(Fields& fields) override {
    PollingStage::Describe(fields);
    // Puts the shared list into content under this stage's own name; the base class leaves it out
    // of its own description.
    fields.Add("OnLevelLoaded", onMet);
  }

 private:
  bool IsMet() override { return LevelGenerator::IsLevelLoaded(); }
};

class TutorialStage_WaitForFruitSpeed : public PollingStage {
 public:
  void Describe(Fields& fields) override {
    PollingStage::Describe(fields);
    fields.Add("OnFruitUpToSpeed", onMet);
  }

 private:
  bool IsMet() override { return PlayerCharacter::IsAtSpeedLinesSpeed(); }
};

// Counts only while its object is active, so that it never runs out behind a game-over screen.
class TutorialStage_WaitAndContinue : public PollingStage {
 public:
  // Restarts the full wait and clears the flag, so the stage can be opened more than once.
  void OpenStage() override {
    TutorialStage::OpenStage();
    timeLeft = waitTime;
    eventCalled = false;
  }

  void Describe(Fields& fields) override {
    PollingStage::Describe(fields);
    FIELD(waitTime);
    fields.Add("onWaitFinised", onMet);
  }

 private:
  // The test itself does the counting, so it must run once a frame. The open check comes first,
  // and no time is used up while the stage is not open. With a wait of 1 and frames of 0.25, it is
  // met on the fourth frame; a wait of 0 is met on the first.
  bool IsMet() override { return IsOpen() && (timeLeft -= Time::Delta()) <= 0; }

  float waitTime = 0;  // Seconds of game time.
  float timeLeft = 0;
};

class TutorialStage_SwipeUpToRoll : public TutorialStage {
 public:
  void OpenStage() override {
    TutorialStage::OpenStage();
    checkForSwipe = true;
    AnalyticsHandler::Tutorial_Intro_BeginRoll();
  }
  void CloseStage() override {
    checkForSwipe = false;
    TutorialStage::CloseStage();
  }

  void Describe(Fields& fields) override {
    TutorialStage::Describe(fields);
    FIELD(onSwipeSuccessful);
  }
  void OnFrame() override {
    // Any input that the player character reports as given on the current fruit counts; the
    // direction is not examined here.
    if (!checkForSwipe || !PlayerCharacter::HasPlayerGivenInputOnCurrentCharacter()) return;
    // Disarmed before the list is raised, so the list runs once per opening, and an action that
    // reopens the stage keeps its new arming.
    checkForSwipe = false;
    onSwipeSuccessful.Invoke();
  }

 private:
  bool checkForSwipe = false;
  ActionList onSwipeSuccessful;
};

class TutorialStage_WaitForJump : public TutorialStage {
 public:
  void OpenStage() override {
    TutorialStage::OpenStage();
    checkForJump = true;
    // Paired with the removal in CloseStage; without that, jumps would go on calling a closed
    // stage, and reopening would add a second listener.
    PlayerCharacter::OnPlayerJump.Add(this, &TutorialStage_WaitForJump::PlayerJumped);
    // Real time is used because the stage slows the game: at a scale of 0.4, one real second is
    // only 0.4 seconds of game time.
    timeOfStart = Time::RealNow();
    AnalyticsHandler::Tutorial_Intro_BeginJump();
  }
  void CloseStage() override {
    checkForJump = false;
    PlayerCharacter::OnPlayerJump.RemoveAll(this);
    // Reported by closing the stage, not by the jump itself.
    AnalyticsHandler::Tutorial_Intro_CompleteJump();
    TutorialStage::CloseStage();
  }

  void Describe(Fields& fields) override {
    TutorialStage::Describe(fields);
    FIELD(onJumpSuccessful);
  }
  // The slow motion is requested anew on each frame, and CloseStage does nothing to restore the
  // speed.
  void OnFrame() override { TimescaleManager::SetFrameTimescale(kSlowMotion); }

 private:
  static constexpr float MIN_CHARGE = 0.1f;
  static constexpr float MIN_TIME = 1;  // Seconds of real time.
  static constexpr float kSlowMotion = 0.4f;

  void PlayerJumped(float charge) {
    // Both limits are strict: a charge of exactly 0.1, or a jump exactly one second in, is
    // ignored. An ignored jump leaves the stage armed, so a charge of 0.5 fails at 0.8 seconds but
    // succeeds at 1.2.
    if (!checkForJump || charge <= MIN_CHARGE || Time::RealNow() - timeOfStart <= MIN_TIME) return;
    // Cleared first, so that further jumps do not raise the list again before the stage closes.
    checkForJump = false;
    onJumpSuccessful.Invoke();
  }

  bool checkForJump = false;
  ActionList onJumpSuccessful;
  float timeOfStart = 0;
};

REGISTER_COMPONENT(TutorialStage_GiveFruitAndRoll);
REGISTER_COMPONENT(TutorialStage_WaitForLevelLoad);
REGISTER_COMPONENT(TutorialStage_WaitForFruitSpeed);
REGISTER_COMPONENT(TutorialStage_WaitAndContinue);
REGISTER_COMPONENT(TutorialStage_SwipeUpToRoll);
REGISTER_COMPONENT(TutorialStage_WaitForJump);

}  // namespace tg
