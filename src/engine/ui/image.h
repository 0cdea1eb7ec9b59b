// A sprite, or a plain rectangle without one. A sprite with a border is nine-sliced.
#pragma once

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace tg {

class Sprite;

class Image : public Graphic {
 public:
  // From the left, from the bottom, or clockwise from the top.
  enum class Fill { None, Horizontal, Vertical, Radial };

  Image() { raycastTarget = true; }

  const Sprite* GetSprite() const { return sprite; }
  void SetSprite(const Sprite* newSprite);
  // Shown in place of its own until it is null again.
  void SetOverrideSprite(const Sprite* newSprite);
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount);

  // Its shader finds the image's size in `aExtra.xy`, and the place within it in `aExtra.zw`.
  const Material* GetMaterial() const { return material; }
  void SetMaterial(Held<Material> newMaterial);
  // A copy that only this image uses, made at the first call. Null without a material.
  Material* OwnMaterial();

  void Describe(Fields& fields) override;
  float PreferredSize(Axis axis) override;

 protected:
  void Build(GraphicMesh& mesh) override;

 private:
  void BuildSliced(GraphicMesh& mesh, const Sprite& shown, Rect place) const;
  Rect FilledPart(Rect whole) const;

  const Sprite* sprite = nullptr;
  const Sprite* overrideSprite = nullptr;
  Held<Material> material;
  std::shared_ptr<Material> ownMaterial;
  Fill fill = Fill::None;
  float fillAmount = 1;
  float borderScale = 1;
  bool preserveAspect = false;
};

}  // namespace tg
