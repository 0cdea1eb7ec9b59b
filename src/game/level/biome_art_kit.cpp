/*
 * Reads a biome's art from authored data and hands it out by type. ReadByType turns each authored
 * map into a vector indexed by the enum's value, so that the getters need no search. A kit may
 * lack objects of a type, and GetObjects then answers false, but it must have every spline type,
 * because GetSplineSwapData returns a reference. The slot methods edit the same lists and reach
 * them through SlotsOf.
 */
#include "game/level/biome_art_kit.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "game/run/pickups/hazards.h"

namespace tg {
namespace {

// The order is the one that GetSkybox's index counts in, so moving a key changes which face a
// number returns.
constexpr std::array kFaceKeys{"SkyboxFront", "SkyboxBack", "SkyboxLeft",
                               "SkyboxRight", "SkyboxUp",   "SkyboxDown"};
constexpr int kUpFace = 4;

// True if every type has an entry.
template <class Type, class Entry>
bool ReadByType(Fields& fields, std::string_view key, std::vector<Entry>& list) {
  std::map<Type, Entry> authored;
  fields.Add(key, authored);
  // The enum's value serves as the index, which needs enumerators that count up from 0 without
  // gaps. Types that were not authored keep a default entry.
  list.resize(Enumerators<Type>().size());
  for (auto& [type, entry] : authored) list[static_cast<size_t>(type)] = std::move(entry);
  // A map's keys are unique, so equal sizes mean that no type is missing: 3 authored splines
  // against 4 types gives false.
  return authored.size() == list.size();
}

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
  // It is metres of track for each object, so 0 would give no finite number of them.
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
  FIELD(scenery);
  // The result is ignored on purpose of the format: a type without templates is valid, and its
  // list stays empty.
  ReadByType<BiomeObjectTypes>(fields, "artKitTemplates", artKitTemplates);
  if (!ReadByType<BiomeSplineTypes>(fields, "splineSwaps", splineSwaps)) {
    fields.Error("splineSwaps must hold every type of spline");
  }
}

const Texture* BiomeArtKit::GetSkybox(int textureRef) const {
  if (textureRef >= 0 && textureRef < kSkyboxFaces) return skyboxFaces[textureRef];
  LogError("Unable to return proper skybox value");
  return skyboxFaces[kUpFace];
}

bool BiomeArtKit::GetObjects(BiomeObjectTypes biomeObject, ListContainer& storage) const {
  const auto index = static_cast<size_t>(biomeObject);
  // Storage is left untouched on false. On true it has at least one entry, which ReplaceFrom
  // counts on when it draws an index, though an entry can be null.
  if (index >= artKitTemplates.size() || artKitTemplates[index].empty()) return false;
  storage = artKitTemplates[index];
  return true;
}

const BiomeArtKit::SplineSwap& BiomeArtKit::GetSplineSwapData(BiomeSplineTypes splineType) const {
  // The bounds check of at() throws if the list was made shorter than the type's index.
  return splineSwaps.at(static_cast<size_t>(splineType));
}

BiomeArtKit::ListContainer* BiomeArtKit::SlotsOf(BiomeObjectTypes biomeObject) {
  const auto index = static_cast<size_t>(biomeObject);
  if (index < artKitTemplates.size()) return &artKitTemplates[index];
  LogError("Biome Object Types not initiliazed correctly");
  return nullptr;
}

// The new slot holds null until SetObjectInSlot fills it.
void BiomeArtKit::AddObjectSlot(BiomeObjectTypes biomeObject) {
  if (ListContainer* slots = SlotsOf(biomeObject)) slots->emplace_back();
}

// Three slots become two and one stays one; an empty list grows to one null slot.
void BiomeArtKit::RemoveObjectSlot(BiomeObjectTypes biomeObject) {
  if (ListContainer* slots = SlotsOf(biomeObject))
    slots->resize(std::max<size_t>(slots->size(), 2) - 1);
}

void BiomeArtKit::SetObjectInSlot(BiomeObjectTypes biomeObject, size_t slotIndex,
                                  const Template* newObject) {
  ListContainer* slots = SlotsOf(biomeObject);
  if (!slots) return;
  if (slotIndex >= slots->size()) return LogError("No slot at index {}", slotIndex);
  (*slots)[slotIndex] = newObject;
}

REGISTER_ASSET(BiomeArtKit);

}  // namespace tg
