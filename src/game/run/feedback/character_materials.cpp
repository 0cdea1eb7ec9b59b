#include "game/run/feedback/character_materials.h"

#include "engine/render/mesh_renderer.h"

namespace tg {

void CharacterMaterials::Adopt(const SceneObject& model) {
  const auto renderers = model.GetComponentsInChildren<MeshRenderer>(Inactive::Include);
  for (MeshRenderer* renderer : renderers) {
    for (Material* material : renderer->Materials()) {
      materials.push_back({material, material->GetTexture("_MainTex"),
                           material->GetFloat("_ShadowOpacity"),
                           material->GetFloat("_IndirectLightInfluence")});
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
  for (const Recorded& recorded : materials) {
    recorded.material->SetColor("_OutlineColor", color);
    recorded.material->SetFloat("_OutlineWidth", defaultOutlineWidth * widthFactor);
  }
}

void CharacterMaterials::Flash(const Texture* texture, const Color& color) {
  for (const Recorded& recorded : materials) {
    recorded.material->SetTexture("_MainTex", texture);
    recorded.material->SetColor("_Color", color);
    recorded.material->SetFloat("_ShadowOpacity", 0);
    recorded.material->SetFloat("_IndirectLightInfluence", 0);
  }
}

void CharacterMaterials::RestoreLook() {
  for (const Recorded& recorded : materials) {
    recorded.material->SetTexture("_MainTex", recorded.originalTexture);
    recorded.material->SetColor("_Color", kWhite);
    recorded.material->SetFloat("_ShadowOpacity", recorded.charShadowOpacity);
    recorded.material->SetFloat("_IndirectLightInfluence", recorded.charIndriectLight);
  }
}

}  // namespace tg
