// Shares a picture of one screen element. It sits on a camera, and sees only what that camera and
// the ones before it draw: never an overlay.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class CameraCaptureSharableRect : public Component {
 public:
  Ref<SceneObject> targetCaptureRect;

  // The picture is taken when the camera next draws.
  void CaptureAndShare();

  void Describe(Fields& fields) override;
  void OnCreated() override;

 private:
  void OnRendered();

  bool requestSent = false;
};

}  // namespace tg
