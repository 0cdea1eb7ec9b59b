// The materials of one body's model: its outline, and the flash of a hit.
#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace tg {

class CharacterMaterials {
 public:
  // Gives the model materials of its own and records their look. The model must outlive this.
  void Adopt(const SceneObject& model);

  bool HasOutline() const { return outlineMat != nullptr; }
  const Color& DefaultOutlineColor() const { return defaultOutlineColor; }
  void SetOutline(const Color& color, float widthFactor);
  void ResetOutline() { SetOutline(defaultOutlineColor, 1); }

  void Flash(const Texture* texture, const Color& color);
  void RestoreLook();

 private:
  std::vector<Material*> materials;
  // One entry for each material.
  std::vector<Held<Texture>> originalTextures;
  std::vector<float> charShadowOpacity;
  std::vector<float> charIndriectLight;
  const Material* outlineMat = nullptr;
  Color defaultOutlineColor = kBlack;
  float defaultOutlineWidth = 0;
};

}  // namespace tg
