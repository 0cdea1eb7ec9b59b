// A point of view on the scene. It looks along its object's forward axis and fills the screen.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Camera : public Component {
 public:
  enum class Clear { Sky, Color, Depth };

  float fieldOfView = 60;  // Degrees, from bottom to top.
  bool orthographic = false;
  float orthographicSize = 5;  // Half the height seen.
  // On a screen narrower than 9:16 it sees more above and below, not less at the sides.
  bool keepWidth = true;
  float nearClip = 0.3f;
  float farClip = 300;
  float depth = 0;  // Cameras draw in rising order of this.
  Clear clear = Clear::Sky;
  Color backgroundColor = kBlack;
  LayerMask cullingMask{Layer::Default, Layer::Ground, Layer::Wall, Layer::Obstacle,
                        Layer::Player,  Layer::Pickup, Layer::Mount};
  // Neutral daylight and no fog, whatever the scene's are: for models inside pages.
  bool studioLight = false;

  // Raised once this camera has drawn, while Renderer::ReadPixels gives what it drew.
  Event<> OnRendered;

  // The enabled camera tagged "MainCamera", or else the first of All. Null if there is none.
  static Camera* Main();
  // The enabled cameras, in drawing order.
  static std::vector<Camera*> All();

  bool Sees(Layer layer) const { return cullingMask.Contains(layer); }
  Matrix4 WorldToView() const;
  Matrix4 Projection() const;
  // The width and height of what it sees at that distance.
  Vector2 ViewSizeAt(float distance) const;

  // x and y are pixels, or fractions of the screen, from the bottom left; z is the distance in
  // front of the camera.
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  // It starts on the near plane.
  Ray ScreenPointToRay(const Vector2& screen) const;

  void Describe(Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace tg
