// Finds the place on a canvas at which a point of the world is seen.
#pragma once

#include "engine/base/math.h"

namespace tg {

class Camera;
class Canvas;

class CanvasExtensions {
 public:
  // An anchored position, from the canvas's centre. Without a camera, the main one looks.
  static Vector2 WorldToCanvas(const Canvas* canvas, const Vector3& worldPosition,
                               const Camera* camera = nullptr);
};

}  // namespace tg
