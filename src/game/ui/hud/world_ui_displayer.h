// The wheel that follows the fruit across the screen and shows a mount's fuel.
#pragma once

#include "engine/scene/singleton.h"

namespace tg {

class Camera;
class Image;

class FillBarDisplay : public Component {
 public:
  void UpdateInfo(float newFillPercentage);

  void Describe(Fields& fields) override;

 private:
  Ref<Image> fillImage;
  float fillPercentage = 0;
};

class WorldUIDisplayer : public Component, public Singleton<WorldUIDisplayer> {
 public:
  // Call it every frame: the wheel shrinks away once the calls stop.
  static void DisplayFillWheel(float wheelFillPercentage);

  void Describe(Fields& fields) override;
  void OnCreated() override;
  void OnFrame() override;

 private:
  void FollowFruit(float share);

  Ref<FillBarDisplay> fillWheel;
  Vector3 displayWorldOffset{0};
  float sizeLerpTime = 0.5f;  // Seconds.
  Vector3 startingSize{1};
  float currentSizePercentage = 0;
  float timeOfLastWheelUpdate = -kInfinity;
  Ref<Camera> mainCamera;
};

}  // namespace tg
