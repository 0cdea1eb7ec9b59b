/*
 * Tracks the enabled cameras and converts points between the world and the screen. Both the
 * projection and the point conversions take their scale from ViewSizeAt, so converted points agree
 * with the drawn picture. The screen conversions go through viewport fractions, and
 * ScreenPointToRay joins two points found that way.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/base/device.h"
#include "engine/base/lasting.h"

namespace tg {
namespace {

constexpr float kReferenceAspect = 9.0f / 16;

Lasting<std::vector<Camera*>> enabledCameras;

}  // namespace

REGISTER_COMPONENT(Camera);

Camera* Camera::Main() {
  const std::vector<Camera*> cameras = All();
  for (Camera* camera : cameras) {
    if (camera->Object()->Tag() == "MainCamera") return camera;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = *enabledCameras;
  // The sort is stable, so cameras of equal depth keep the order in which they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

Matrix4 Camera::WorldToView() const {
  // The object's scale is left out, so a scaled object does not distort the view.
  return glm::inverse(Compose(Object()->Position(), Object()->Rotation(), Vector3(1)));
}

Matrix4 Camera::Projection() const {
  const Vector2 half = ViewSizeAt(nearClip) / 2.0f;
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vector2 Camera::ViewSizeAt(float distance) const {
  const float aspect = Screen::Width() / Screen::Height();
  const float halfHeight =
      orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegreesToRadians / 2);
  // At an aspect of 0.5 this is 0.5625 / 0.5 = 1.125. Width and height both grow by that, which
  // brings the width back to what a 9:16 screen sees. Wider screens get 1.
  const float widening = keepWidth ? std::max(kReferenceAspect / aspect, 1.0f) : 1;
  return Vector2(aspect, 1) * (2 * halfHeight * widening);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return WorldToViewportPoint(world) * Vector3(Screen::Size(), 1);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector3 local = Object()->InverseTransformDirection(world - Object()->Position());
  const Vector2 size = ViewSizeAt(local.z);
  // In the camera's own plane a perspective view has no size, so the point counts as central
  // instead of dividing by zero. Behind that plane the size is negative and x and y come out
  // mirrored, so callers need to look at z too.
  return {size.x == 0 ? Vector2(0.5f) : Vector2(local) / size + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(screen / Vector3(Screen::Size(), 1));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Vector3 local((Vector2(viewport) - 0.5f) * ViewSizeAt(viewport.z), viewport.z);
  return Object()->Position() + Object()->TransformDirection(local);
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
  return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::Describe(Fields& fields) {
  FIELD(fieldOfView);
  FIELD(orthographic);
  FIELD(orthographicSize);
  FIELD(keepWidth);
  FIELD(nearClip);
  FIELD(farClip);
  FIELD(depth);
  FIELD(clear);
  FIELD(backgroundColor);
  FIELD(cullingMask);
  FIELD(studioLight);
}

void Camera::OnEnabled() { enabledCameras->push_back(this); }
void Camera::OnDisabled() { std::erase(*enabledCameras, this); }

}  // namespace tg
