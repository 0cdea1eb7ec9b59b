// Starts the four tutorials from their templates, and runs one at a time.
#pragma once

#include "engine/base/ref.h"

namespace tg {

class Template;
class Tutorial;
class TutorialSet;

class TutorialHandler {
 public:
  static bool IsInTutorial() { return GetCurrentTutorial() != nullptr; }
  // Null when none runs.
  static Tutorial* GetCurrentTutorial();

  static void BeginTutorial_Introduction();
  static void BeginTutorial_TreePicking();
  static void BeginTutorial_MarketIntro();
  static void BeginTutorial_MarketBoosting();
  static void DestroyCurrentTutorial();

 private:
  static void Begin(const Template* (TutorialSet::*getTemplate)() const, const char* name);

  static const TutorialSet* tutorialSet;
  static Ref<Tutorial> currentTutorial;
};

}  // namespace tg
