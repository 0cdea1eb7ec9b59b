/*
 * Describes a region of a texture by its uv corners and can copy that region out as pixels.
 */
#include "engine/text/sprite.h"

namespace tg {

Pixels Sprite::CutOut() const {
  const Pixels whole = texture->GetPixels();
  const Vector2 wholeSize(whole.width, whole.height);
  // Rounded, since a fraction times the size may land just beside a whole pixel.
  const glm::ivec2 origin = glm::round(uv.min * wholeSize);
  const glm::ivec2 extent = glm::round(uv.Size() * wholeSize);
  Pixels cut = Pixels::Blank(extent.x, extent.y);
  for (int y = 0; y < extent.y; ++y) {
    for (int x = 0; x < extent.x; ++x) cut.Set(x, y, whole.At(origin.x + x, origin.y + y));
  }
  return cut;
}

void Sprite::Describe(Fields& fields) {
  REQUIRED_FIELD(texture);
  fields.Add("uvMin", uv.min);
  fields.Add("uvMax", uv.max);
  // Has to follow the corners, which it uses, and precede the size field, which may replace it.
  if (texture) size = Vector2(texture->Width(), texture->Height()) * uv.Size();
  FIELD(size);
  FIELD(border);
  FIELD(round);
}

REGISTER_ASSET(Sprite);

}  // namespace tg
