// A short display of what an upgrade has gained.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class ParticleSystem;
class Text;

class FruitTreeUpgradeShower : public Component {
 public:
  // `growSpeedIncrease` is a fraction.
  void ShowReward(double valueIncrease, float growSpeedIncrease);
  static void SkipAnimation();

  void Describe(Fields& fields) override;
  void OnDisabled() override;

 private:
  Routine ShowVisuals();

  const Template* visualsTemplate = nullptr;
  Ref<SceneObject> visualsGroup;
  Ref<Text> fruitValueGainDisplay;
  Ref<Text> growSpeedGainDisplay;
  Ref<ParticleSystem> particles;
  float waitTime = 2;  // Real seconds.
};

}  // namespace tg
