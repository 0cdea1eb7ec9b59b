/*
 * Creates a tutorial from a template in the TutorialSet asset and holds it as the one that is
 * running. The public starters differ only in the getter and the name they pass to Begin, which
 * loads the asset on first use and refuses to start if something is missing or a tutorial already
 * runs. Tutorial::OnRemoved compares itself with currentTutorial, so the moment that pointer is
 * set or cleared matters.
 */
#include "game/tutorial/tutorial_handler.h"

#include "game/tutorial/tutorial.h"

namespace tg {

// The templates are optional fields: one left empty stops just its own tutorial, with an error
// from Begin.
class TutorialSet : public Asset {
 public:
  const Template* GetIntroductionTemplate() const { return introduction; }
  const Template* GetTreePickingTemplate() const { return treePicking; }
  const Template* GetMarketIntroTemplate() const { return marketIntro; }
  const Template* GetMarketBoostingTemplate() const { return marketBoosting; }

  void Describe(Fields& fields) override {
    FIELD(introduction);
    FIELD(treePicking);
    FIELD(marketIntro);
    FIELD(marketBoosting);
  }

 private:
  TemplateOf<TutorialIntroduction> introduction;
  TemplateOf<TutorialTreePicking> treePicking;
  TemplateOf<Tutorial> marketIntro;
  TemplateOf<Tutorial> marketBoosting;
};

REGISTER_ASSET(TutorialSet);

const TutorialSet* TutorialHandler::tutorialSet = nullptr;
Ref<Tutorial> TutorialHandler::currentTutorial;

Tutorial* TutorialHandler::GetCurrentTutorial() { return currentTutorial; }

void TutorialHandler::BeginTutorial_Introduction() {
  Begin(&TutorialSet::GetIntroductionTemplate, "introduction");
}

void TutorialHandler::BeginTutorial_TreePicking() {
  Begin(&TutorialSet::GetTreePickingTemplate, "tree picking");
}

void TutorialHandler::BeginTutorial_MarketIntro() {
  Begin(&TutorialSet::GetMarketIntroTemplate, "market introduction");
}

void TutorialHandler::BeginTutorial_MarketBoosting() {
  Begin(&TutorialSet::GetMarketBoostingTemplate, "market boosting");
}

// Takes a getter rather than a template because the set may not be loaded until this call.
void TutorialHandler::Begin(const Template* (TutorialSet::*getTemplate)() const, const char* name) {
  // A failed search leaves the pointer null, so the next start tries again.
  if (!tutorialSet) tutorialSet = Assets::Find<TutorialSet>("Tutorial Set/DefaultTutorialSet");
  if (!tutorialSet) return LogError("Cannot load the TutorialSet!  Tutorials will not work.");
  const Template* source = (tutorialSet->*getTemplate)();
  if (!source) return LogError("The TutorialSet has no {} template. Not starting it.", name);
  if (currentTutorial) {
    return LogWarning("Cannot start tutorial when tutorial is already running: {}",
                      currentTutorial->Name());
  }
  // Stored before Begin runs, so whatever the first stage triggers already finds this tutorial as
  // the current one.
  currentTutorial = Instantiate(source)->GetComponent<Tutorial>();
  currentTutorial->Begin();
}

void TutorialHandler::DestroyCurrentTutorial() {
  // Cleared before Destroy, so OnRemoved no longer sees itself as current; a second call finds
  // null and does nothing.
  if (Tutorial* ended = std::exchange(currentTutorial, nullptr)) ended->Object()->Destroy();
}

}  // namespace tg
