/*
 * Finds the biome for a distance down the mountain and loads it by name, and checks a biome's
 * chunk set once it has been read. Locate adds up the lengths of the line-up until they pass the
 * distance. Its index goes through LoadEntry, which holds it to the last entry, and on to
 * LoadReference, where the named biomes arrive directly.
 */
#include "game/level/biome_definition.h"

#include "game/core/asset_loader.h"
#include "game/level/biome_art_kit.h"
#include "game/level/level_chunk.h"

namespace tg {
namespace {

// A reference may be a whole path; only its file name without the extension counts.
const BiomeDefinition* LoadReference(std::string_view reference) {
  if (reference.empty()) {
    LogError("No Biome Reference");
    return nullptr;
  }
  // With no separator, npos + 1 wraps to 0 and nothing is cut; with no dot, substr runs to the
  // end. "Biomes/Ice.asset" gives "Ice".
  reference.remove_prefix(reference.find_last_of("/\\") + 1);
  return AssetLoader::LoadBiome(std::string(reference.substr(0, reference.rfind('.'))));
}

// Rounds up, for the worst alignment: at a frequency of 2, a window of 5 can hold pieces 1, 3 and
// 5, and (5 + 1) / 2 is 3. A frequency of 0 needs none.
int MostInWindow(int frequency) {
  return frequency > 0 ? (LevelChunkSet::kPathWindow + frequency - 1) / frequency : 0;
}

}  // namespace

void LevelChunkSet::Describe(Fields& fields) {
  FIELD(useOrderedStartChunks);
  FIELD(startingChunks);
  FIELD(marketChunks);
  FIELD(levelChunks);
  FIELD(smallChunks);
  FIELD(endingChunks);
}

void BiomeDefinition::Describe(Fields& fields) {
  FIELD(biomeMusicType);
  REQUIRED_FIELD(baseChunkSet);
  REQUIRED_FIELD(artKit);
  FIELD(marketSpawnFrequency);
  FIELD(smallChunkSpawnFrequency);
  FIELD(carMountSpawnChance);
  FIELD(gliderMountSpawnChance);
  FIELD(chanceForPathToSplit);
}

void BiomeDefinition::OnLoaded(Fields& fields) {
  // The getters used below dereference the set.
  if (!baseChunkSet) return;
  const auto require = [&](const ChunkTemplates& chunks, int count, std::string_view key) {
    if (std::ssize(chunks) >= count) return;
    fields.Error(fmt::format("the chunk set needs at least {} {}", count, key));
  };
  require(GetStartChunks(), 1, "startingChunks");
  require(GetMarketChunks(), MostInWindow(marketSpawnFrequency), "marketChunks");
  require(GetBasicChunks(), LevelChunkSet::kPathWindow, "levelChunks");
  require(GetEndingChunks(), 1, "endingChunks");
  // An empty list is valid and means no connecting chunks, but one that is in use must be long
  // enough: at a frequency of 2, a list of 1 or 2 is refused.
  if (HasConnectingChunks()) {
    require(GetSmallChunks(), MostInWindow(smallChunkSpawnFrequency), "smallChunks");
  }
}

void WorldBiomeLineUp::BiomeLineUpEntry::Describe(Fields& fields) {
  FIELD(biomeReference);
  FIELD(lengthOfBiome);
}

void WorldBiomeLineUp::Describe(Fields& fields) {
  FIELD(biomes);
  FIELD(tutorialBiome);
  FIELD(zuzoRozovuBuildUpBiome);
  FIELD(zuzoRozovuTruckBiome);
}

const BiomeDefinition* WorldBiomeLineUp::GetTutorialBiome() const {
  return LoadReference(tutorialBiome);
}

const BiomeDefinition* WorldBiomeLineUp::GetZuzoRozovuBuildUpBiome() const {
  return LoadReference(zuzoRozovuBuildUpBiome);
}

const BiomeDefinition* WorldBiomeLineUp::GetZuzoRozovuTruckBiome() const {
  return LoadReference(zuzoRozovuTruckBiome);
}

const BiomeDefinition* WorldBiomeLineUp::GetStartingBiome(float startingDistance) const {
  return LoadEntry(Locate(startingDistance).index);
}

const BiomeDefinition* WorldBiomeLineUp::GetUpcomingBiome(float startingDistance) const {
  // Past the last biome this index is beyond the list, and LoadEntry brings it back to the last
  // entry.
  return LoadEntry(Locate(startingDistance).index + 1);
}

float WorldBiomeLineUp::GetDistanceToNextBiome(float startingDistance) const {
  return Locate(startingDistance).end;
}

WorldBiomeLineUp::Place WorldBiomeLineUp::Locate(float distance) const {
  float end = 0;
  for (size_t i = 0; i < biomes.size(); ++i) {
    end += biomes[i].lengthOfBiome;
    // The comparison is strict, so a border belongs to the biome that begins there. With lengths
    // of 500 and 300, distance 499 gives index 0 and end 500, while 500 gives index 1 and end 800.
    if (end > distance) return {i, end};
  }
  return {biomes.size(), kInfinity};
}

const BiomeDefinition* WorldBiomeLineUp::LoadEntry(size_t index) const {
  // Without this, size() - 1 would wrap around. The empty reference logs the error and yields
  // null.
  if (biomes.empty()) return LoadReference({});
  return LoadReference(biomes[std::min(index, biomes.size() - 1)].biomeReference);
}

REGISTER_ASSET(LevelChunkSet);
REGISTER_ASSET(BiomeDefinition);
REGISTER_ASSET(WorldBiomeLineUp);

}  // namespace tg
