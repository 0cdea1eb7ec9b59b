/*
 * Keeps the look of one body's model so that it can be changed and put back. Adopt gathers the
 * materials and records their textures, shadow opacity and indirect light in parallel lists, so it
 * has to run before a flash or an outline is applied. Flash and RestoreLook then work on those
 * lists by index, while the outline goes through SetOutline, whose widths are multiples of the
 * recorded default.
 */
#include "game/run/feedback/character_materials.h"

#include "engine/render/mesh_renderer.h"

namespace tg {

// Appends without clearing, so a second call would list the same materials twice.
void CharacterMaterials::Adopt(const SceneObject& model) {
  const auto renderers = model.GetComponentsInChildren<MeshRenderer>(Inactive::Include);
  for (MeshRenderer* renderer : renderers) {
    for (Material* material : renderer->Materials()) {
      materials.push_back(material);
      originalTextures.push_back(material->GetTexture("_MainTex"));
      charShadowOpacity.push_back(material->GetFloat("_ShadowOpacity"));
      charIndriectLight.push_back(material->GetFloat("_IndirectLightInfluence"));
      // Only the first renderer supplies the default outline, and the last of its materials that
      // has the property wins. Without one, HasOutline stays false and the default width stays 0.
      if (renderer == renderers.front() && material->HasProperty("_OutlineColor")) {
        outlineMat = material;
      }
    }
  }
  if (!outlineMat) return;
  defaultOutlineColor = outlineMat->GetColor("_OutlineColor");
  defaultOutlineWidth = outlineMat->GetFloat("_OutlineWidth");
}

void CharacterMaterials::SetOutline(const Color& color, float widthFactor) {
  for (Material* material : materials) {
    material->SetColor("_OutlineColor", color);
    material->SetFloat("_OutlineWidth", defaultOutlineWidth * widthFactor);
  }
}

void CharacterMaterials::Flash(const Texture* texture, const Color& color) {
  for (Material* material : materials) {
    material->SetTexture("_MainTex", texture);
    material->SetColor("_Color", color);
    material->SetFloat("_ShadowOpacity", 0);
    material->SetFloat("_IndirectLightInfluence", 0);
  }
}

void CharacterMaterials::RestoreLook() {
  for (size_t i = 0; i < materials.size(); ++i) {
    materials[i]->SetTexture("_MainTex", originalTextures[i]);
    // The tint is not recorded by Adopt; white is taken as its resting value.
    materials[i]->SetColor("_Color", kWhite);
    materials[i]->SetFloat("_ShadowOpacity", charShadowOpacity[i]);
    materials[i]->SetFloat("_IndirectLightInfluence", charIndriectLight[i]);
  }
}

}  // namespace tg
