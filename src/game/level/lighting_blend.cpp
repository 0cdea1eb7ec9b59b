/*
 * Fades the scene's ambient colours, fog colour and sky to those of a biome kit, a step each
 * frame. The sky material holds two sets of faces and a blend value: the new faces go into the
 * second set, the value rises, and at the end they move to the first set. If the sky cannot blend,
 * the colours still do.
 */
#include "game/level/lighting_blend.h"

#include "engine/render/render_settings.h"
#include "engine/scene/scenes.h"
#include "game/level/biome_art_kit.h"

namespace tg {
namespace {

constexpr std::array kShownFaces{"_FrontTex", "_BackTex", "_LeftTex",
                                 "_RightTex", "_UpTex",   "_DownTex"};
constexpr std::array kComingFaces{"_FrontTex2", "_BackTex2", "_LeftTex2",
                                  "_RightTex2", "_UpTex2",   "_DownTex2"};
constexpr const char* kBlend = "_Blend";

// Null if the scene's sky cannot blend.
std::shared_ptr<Material> BeginSkyBlend(const BiomeArtKit& kit) {
  Held<Material>& shown = RenderSettings::Current().skybox;
  if (!shown || !shown->HasProperty(kBlend)) {
    LogWarning("Skybox material doesn't support biome blending, please replace");
    return nullptr;
  }
  const std::shared_ptr<Material> sky = shown->Copy();
  // `shown` refers to the scene's own setting, so this puts the copy on display.
  shown = sky;
  for (int face = 0; face < BiomeArtKit::kSkyboxFaces; ++face) {
    sky->SetTexture(kComingFaces[face], kit.GetSkybox(face));
  }
  return sky;
}

void FinishSkyBlend(Material& sky) {
  for (int face = 0; face < BiomeArtKit::kSkyboxFaces; ++face) {
    sky.SetTexture(kShownFaces[face], sky.GetTexture(kComingFaces[face]));
    sky.SetTexture(kComingFaces[face], {});
  }
  // The new faces now fill both roles' place in the first set, so 0 shows what a full blend
  // showed.
  sky.SetFloat(kBlend, 0);
}

void MixColors(const RenderSettings& from, const BiomeArtKit& to, float progress) {
  RenderSettings& now = RenderSettings::Current();
  now.ambientGroundColor = Lerp(from.ambientGroundColor, to.GetAmbientGroundColor(), progress);
  now.ambientEquatorColor = Lerp(from.ambientEquatorColor, to.GetAmbientEquatorColor(), progress);
  now.ambientSkyColor = Lerp(from.ambientSkyColor, to.GetAmbientSkyColor(), progress);
  now.fogColor = Lerp(from.fogColor, to.GetFogColor(), progress);
}

}  // namespace

Routine BlendLighting(const BiomeArtKit* kit, float seconds) {
  // Each step mixes from this fixed snapshot; mixing from the current colours would bend the fade.
  const RenderSettings start = RenderSettings::Current();
  const std::shared_ptr<Material> sky = BeginSkyBlend(*kit);
  // With 1 second and frames of 0.25, progress runs 0.25, 0.5, 0.75, 1, 1.25, so the last mix is
  // never short of the target.
  for (float progress = 0; progress <= 1;) {
    progress += Time::Delta() / seconds;
    MixColors(start, *kit, progress);
    if (sky) sky->SetFloat(kBlend, progress);
    co_await NextFrame();
  }
  if (sky) FinishSkyBlend(*sky);
  // By then the last biome's sky and chunks are let go; the heap gives back some 6 MB (2-3 ms).
  co_await RealSeconds(4);
  Scenes::ReleaseUnusedMemory();
}

}  // namespace tg
