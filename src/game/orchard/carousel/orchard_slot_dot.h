// One dot of the row that shows where the carousel stands and which trees are full.
#pragma once

#include "engine/scene/component.h"

namespace tg {

class Image;
class LayoutElement;
class Sprite;

class OrchardSlotDot : public Component {
 public:
  void SetFilled() { Show(filled, bigSize); }
  void SetHollow() { Show(hollow, 0); }
  void SetPlus() { Show(plus, 0); }

  void Describe(Fields& fields) override;
  void OnFrame() override;

 private:
  void Show(const Sprite* sprite, float growth);

  Ref<Image> image;
  Ref<LayoutElement> layoutElement;
  const Sprite* filled = nullptr;
  const Sprite* hollow = nullptr;
  const Sprite* plus = nullptr;
  Color normalColor = kWhite;
  Color fullTreeColor = kWhite;
  float lerpSpeed = 10;
  float bigSize = 6;

  std::optional<Vector2> restSize;
  Vector2 targetSize{0};
};

}  // namespace tg
