// The idle spin and bob of pickups and waiting mounts.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class PickUpAnimator : public Component {
 public:
  enum class RotationAxis { XAxis, YAxis, ZAxis };

  // The point in the world around which it bobs.
  void SetNewPosition(Vector3 position) { startPosition = position; }

  void Describe(Fields& fields) override;
  void OnStart() override;
  void OnFrame() override;

 private:
  float rotationSpeed = 2;  // Degrees a second.
  RotationAxis rotationAxis = RotationAxis::XAxis;
  float bobMagnitude = 2;  // Metres.
  float bobSpeed = 2;      // Radians a second.
  Vector3 startPosition{0};
  Vector3 rotVector{0};
};

}  // namespace tg
