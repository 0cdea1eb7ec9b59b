// What the scenes hold for new players: the triggers that start tutorials, and the hiders that keep
// features back until they are learnt.
#include "engine/text/text.h"
#include "game/core/string_utilities.h"
#include "game/profile/player_profile_handler.h"
#include "game/tutorial/tutorial_completion_profile.h"
#include "game/tutorial/tutorial_handler.h"

namespace tg {
namespace {

// Asks the profile afresh on every call, so a tutorial finished since the last call is seen at
// once.
bool IsComplete(TutorialTypes type) {
  return PlayerProfileHandler::GetTutorialCompletionProfile().IsTutorialComplete(type);
}

}  // namespace

class TutorialTrigger : public Component {
 public:
  // Does nothing for a tutorial that is already complete, so content can call it repeatedly, for
  // instance from a button.
  void TriggerTutorial() {
    if (IsComplete(tutorialType)) return;
    // Each case returns, so the error below is reached only by a type that has no case here. A new
    // tutorial type needs its own line.
    switch (tutorialType) {
      case TutorialTypes::Introduction:
        return TutorialHandler::BeginTutorial_Introduction();
      case TutorialTypes::TreePicking:
        return TutorialHandler::BeginTutorial_TreePicking();
      case TutorialTypes::MarketIntro:
        return TutorialHandler::BeginTutorial_MarketIntro();
      case TutorialTypes::MarketBoosting:
        return TutorialHandler::BeginTutorial_MarketBoosting();
    }
    LogError("NO SUPPORT FOR TUTORIAL TRIGGER {}", EnumName(tutorialType));
  }

  void Describe(Fields& fields) override {
    REQUIRED_FIELD(tutorialType);
    FIELD(onStart);
    OPERATION(TriggerTutorial);
  }
  void OnStart() override {
    if (onStart) TriggerTutorial();
  }

 private:
  TutorialTypes tutorialType = TutorialTypes::Introduction;
  // When false, the tutorial starts only through the TriggerTutorial operation.
  bool onStart = true;
};

class OnboardingObjectHider : public Component {
 public:
  // Sets the two lists to opposite states. It runs when the component is enabled and as an
  // operation; nothing here listens for the tutorial's completion, so objects keep their old state
  // until one of those happens. An object in both lists ends up as the second loop leaves it.
  void UpdateObjectStates() {
    const bool complete = IsComplete(tutorialToComplete);
    for (SceneObject* object : objectsToHideIfNotComplete) object->SetActive(complete);
    for (SceneObject* object : objectsToHideIfComplete) object->SetActive(!complete);
  }

  void Describe(Fields& fields) override {
    REQUIRED_FIELD(tutorialToComplete);
    FIELD(objectsToHideIfNotComplete);
    FIELD(objectsToHideIfComplete);
    OPERATION(UpdateObjectStates);
  }
  void OnEnabled() override { UpdateObjectStates(); }

 private:
  TutorialTypes tutorialToComplete = TutorialTypes::Introduction;
  std::vector<Ref<SceneObject>> objectsToHideIfNotComplete;
  std::vector<Ref<SceneObject>> objectsToHideIfComplete;
};

// The introduction's game-over panel, which shows what a revive costs in an ordinary run.
class TutorialGameOverMenu : public Component {
 public:
  void Describe(Fields& fields) override { FIELD(reviveCost); }
  void OnStart() override {
    // The label is an optional field, so it may be unset.
    if (reviveCost) reviveCost->SetText(StringUtilities::FormatPremiumOutput(kRevivePrice));
  }

 private:
  // Used only for the label; this panel charges nothing itself.
  static constexpr int kRevivePrice = 4;

  Ref<Text> reviveCost;
};

REGISTER_COMPONENT(TutorialTrigger);
REGISTER_COMPONENT(OnboardingObjectHider);
REGISTER_COMPONENT(TutorialGameOverMenu);

}  // namespace tg
