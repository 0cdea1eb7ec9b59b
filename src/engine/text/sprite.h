// A picture for the interface: a whole texture or a region of an atlas.
#pragma once

#include "engine/render/texture.h"

namespace tg {

class Sprite : public Asset {
 public:
  const Texture* GetTexture() const { return texture; }
  const Rect& Uv() const { return uv; }
  // Reference pixels; the texture's where none is authored.
  Vector2 Size() const { return size; }
  // Left, top, right, bottom: the margins that keep their size when the sprite is stretched.
  const Vector4& Border() const { return border; }
  bool HasBorder() const { return border != Vector4(0); }
  // Whether all that it shows lies within the ellipse that its box holds, as a soft glow does: it
  // is then drawn as a polygon round that, which shades a fifth fewer pixels than its box.
  bool IsRound() const { return round; }

  // A copy of its own region of the texture.
  Pixels CutOut() const;

  void Describe(Fields& fields) override;

 private:
  Held<Texture> texture;
  Rect uv{{0, 0}, {1, 1}};
  Vector2 size{0};
  Vector4 border{0};
  bool round = false;
};

}  // namespace tg
