// A part of a texture drawn on the overlay, whose coordinates are the screen's pixels.
#pragma once

#include "engine/base/math.h"
#include "engine/render/draw_list.h"

namespace tg {

class OverlayPicture : public DrawSource {
 public:
  OverlayPicture(const Texture* texture, Rect place, Rect uv = {{0, 0}, {1, 1}}) {
    for (Vector2 at : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      corners.push_back(
          {Vector3(glm::mix(place.min, place.max, at), 0), glm::mix(uv.min, uv.max, at)});
    }
    batch = {.vertices = corners, .texture = texture};
    SetDrawing(true);
  }
  void Draw(DrawList& list) override {
    if (!list.GetCamera()) list.Add(batch);
  }

 private:
  Batch batch;
  std::vector<BatchVertex> corners;
};

}  // namespace tg
