#include "engine/text/sprite.h"

namespace tg {

void Sprite::Describe(Fields& fields) {
  REQUIRED_FIELD(texture);
  fields.Add("uvMin", uv.min);
  fields.Add("uvMax", uv.max);
  if (texture) size = Vector2(texture->Width(), texture->Height()) * uv.Size();
  FIELD(size);
  FIELD(border);
}

REGISTER_ASSET(Sprite);

}  // namespace tg
