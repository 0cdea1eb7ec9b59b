/*
 * Maps a world point to a canvas offset through the camera's viewport, or to zero without a canvas
 * or camera.
 */
#include "game/core/canvas_extensions.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace tg {

Vector2 CanvasExtensions::WorldToCanvas(const Canvas* canvas, const Vector3& worldPosition,
                                        const Camera* camera) {
  if (!camera) camera = Camera::Main();
  if (!camera || !canvas) return Vector2(0);
  const Vector2 viewport = camera->WorldToViewportPoint(worldPosition);
  // On a canvas 800 wide, a viewport x of 0.75 gives 200.
  return (viewport - 0.5f) * canvas->GetRectTransform()->Size();
}

}  // namespace tg
