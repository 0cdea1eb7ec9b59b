// The run's health bar, distance and scrap. They only read the run.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Image;
class ParticleAttractTimed;
class ParticleSystem;
class Text;

class HealthDisplay : public Component {
 public:
  static HealthDisplay* GetCurrentDisplay() { return currentDisplay; }
  // The whole HUD: the top-level object above the current display. Null without one.
  static SceneObject* GetRoot();
  static void SetRootActive(bool active);

  void Describe(Fields& fields) override;
  void OnCreated() override { currentDisplay = this; }
  void OnFrame() override;

 private:
  void ShowLives(int healthBarIndex);

  static inline Ref<HealthDisplay> currentDisplay;

  Ref<Image> fillImage;
  Ref<Image> trailingFillImage;
  std::vector<Ref<SceneObject>> healthBarIcons;
  Color normalBarColor{0, 1, 0, 1};
  Color decayHaltColor{0, 0, 1, 1};
  float colorLerpSpeed = 5;  // Per second, as is the next.
  float lerpSpeed = 3;
  float currentLerpValue = 0;
  int cachedHealthBarIndex = -1;
};

class DistanceTravelledDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  Ref<Text> displayText;
};

// Counts the run's scrap up as its particles arrive, and hides when none has come for a while.
class UI_ScrapDisplay : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;

 private:
  void ShowPanel() { displayRoot->SetActive(true); }
  void ShowCount(int count);
  void OnParticleArrived();

  Ref<SceneObject> displayRoot;
  Ref<Text> scrapDisplay;
  Ref<ParticleAttractTimed> particleAttractTimed;
  Ref<ParticleSystem> particleSys;
  int scrapCountOnLastUpdate = 0;
  RoutineHandle hiding;
};

}  // namespace tg
