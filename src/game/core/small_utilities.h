// Small operations and tiny components that the whole game shares.
#pragma once

#include "engine/base/device.h"
#include "engine/scene/component.h"

namespace tg {

class Camera;

struct MathUtilities {
  static double LerpDouble(double a, double b, float t) { return a + (b - a) * Clamp01(t); }
};

struct SceneObjectUtilities {
  // Depth is not tested, so a point behind the camera can count as inside.
  static bool IsObjectInViewport(const SceneObject* object, const Camera* camera);
};

struct InternetUtilities {
  static bool IsConnected() { return Device().isOnline; }
};

class KeepAcrossScenes : public Component {
 public:
  void OnEnabled() override { Object()->KeepAcrossScenes(); }
};

// These two mark an object as developer-only.
class DisableObjectInBuild : public Component {
 public:
  void OnCreated() override { Object()->SetActive(false); }
};
class DisableObjectInNonDevBuild : public DisableObjectInBuild {};

class PlayerPositionFollower : public Component {
 public:
  void OnLateFrame() override;
};

}  // namespace tg
