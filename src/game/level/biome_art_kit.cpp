#include "game/level/biome_art_kit.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/run/pickups/hazards.h"

namespace tg {
namespace {

constexpr std::array kFaceKeys{"SkyboxFront", "SkyboxBack", "SkyboxLeft",
                               "SkyboxRight", "SkyboxUp",   "SkyboxDown"};
constexpr int kUpFace = 4;

}  // namespace

void SceneryRule::Describe(Fields& fields) {
  REQUIRED_FIELD(type);
  FIELD(band);
  FIELD(spacing);
  FIELD(size);
  FIELD(room);
  FIELD(shadow);
  FIELD(clumping);
  FIELD(gentlest);
  FIELD(steepest);
  FIELD(lean);
  FIELD(facing);
  FIELD(row);
  if (spacing <= 0) fields.Error("spacing must be above 0");
}

void BiomeArtKit::SplineSwap::Describe(Fields& fields) {
  FIELD(mesh);
  FIELD(material);
}

void BiomeArtKit::Describe(Fields& fields) {
  FIELD(skybox);
  for (int face = 0; face < kSkyboxFaces; ++face) fields.Add(kFaceKeys[face], skyboxFaces[face]);
  FIELD(ambientSkyColor);
  FIELD(ambientEquatorColor);
  FIELD(ambientGroundColor);
  FIELD(fogColor);
  REQUIRED_FIELD(obstacleToSpawn);
  FIELD(artKitTemplates);
  FIELD(splineSwaps);
  FIELD(scenery);
  if (splineSwaps.size() != Enumerators<BiomeSplineTypes>().size()) {
    fields.Error("splineSwaps must hold every type of spline");
  }
}

const Texture* BiomeArtKit::GetSkybox(int textureRef) const {
  if (textureRef >= 0 && textureRef < kSkyboxFaces) return skyboxFaces[textureRef];
  LogError("Unable to return proper skybox value");
  return skyboxFaces[kUpFace];
}

bool BiomeArtKit::GetObjects(BiomeObjectTypes biomeObject, ListContainer& storage) const {
  const auto entry = artKitTemplates.find(biomeObject);
  if (entry == artKitTemplates.end() || entry->second.empty()) return false;
  storage = entry->second;
  return true;
}

const BiomeArtKit::SplineSwap& BiomeArtKit::GetSplineSwapData(BiomeSplineTypes splineType) const {
  return splineSwaps.at(splineType);
}

REGISTER_ASSET(BiomeArtKit);

}  // namespace tg
