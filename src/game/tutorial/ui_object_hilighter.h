// Darkens and blocks the whole screen but one control, and points at that. It keeps up with a
// control that is still sliding or popping into place.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class RectTransform;

class UI_ObjectHilighter : public Component {
 public:
  // Nothing for null. Meant to be called once.
  void HilightObject(Ref<SceneObject> targetObject);
  void HilightHealthUpgradeFeature();
  void HilightHealthDisplay();
  void HilightUpgradeButton();
  void HilightInstaGrowButton();
  void HilightTreesFrame();
  void HilightMarketStats();
  void HilightMarketSell();
  void HilightPremiumBoost();

  void Describe(Fields& fields) override;
  void OnStart() override { onStart.Invoke(); }
  void OnLateFrame() override { Follow(); }

 private:
  void Hilight(const Component* part);
  SceneObject* CreateShadow(int index) const;
  void Follow();

  Color shadowColor{0, 0, 0, 1};
  Ref<SceneObject> pointerArrow;
  Ref<RectTransform> outline;  // Laid over the opening; its pivot is its bottom left.
  float padding = 4;           // Screen pixels.
  ActionList onStart;

  Ref<RectTransform> target;
  std::array<Ref<SceneObject>, 4> shadows;
};

}  // namespace tg
