/*
 * Builds one instance for each chunk template of the requested biomes and then lends those
 * instances out again and again. Load runs Prepare over the five lists of a biome in turn and
 * enters the set in loadedSets only when all are filled, so FindSet finds a biome complete or not
 * at all. The start, market, basic, connecting and ending getters share one rotation scheme, each
 * with its own index, while ordered start chunks are fetched by position.
 */
#include "game/level/level_chunk_spawner.h"

#include "game/level/level_chunk.h"

namespace tg {
namespace {

constexpr Vector3 kWaitingPlace{0, 0, -1000};

}  // namespace

LevelChunkSpawner& LevelChunkSpawner::Get() {
  return *EnsureInstance("Level Chunk Spawner (instance)");
}

void LevelChunkSpawner::LoadBiomes(std::vector<const BiomeDefinition*> biomeDefinitions,
                                   LoadFinishAction biomesLoadedCallback) {
  LevelChunkSpawner& spawner = Get();
  spawner.biomesLoadedCallback = std::move(biomesLoadedCallback);
  spawner.StartRoutine(spawner.Load(std::move(biomeDefinitions)));
}

Routine LevelChunkSpawner::Load(std::vector<const BiomeDefinition*> biomes) {
  for (const BiomeDefinition* biome : biomes) {
    // The same biome can be listed twice, as when a run never changes biome. Without this check
    // all its chunks would be built again, only for emplace to refuse the second set.
    if (!biome || loadedSets.contains(biome)) continue;
    LoadedSet set;
    set.useOrderedStartChunks = biome->UseOrderedStartChunks();
    // Ordered start chunks stay in template order, because GetOrderedStartChunk takes them by
    // position.
    co_await Prepare(&biome->GetStartChunks(), &set.startingChunks, biome,
                     !set.useOrderedStartChunks);
    co_await Prepare(&biome->GetMarketChunks(), &set.marketChunks, biome, true);
    co_await Prepare(&biome->GetBasicChunks(), &set.levelChunks, biome, true);
    co_await Prepare(&biome->GetSmallChunks(), &set.smallChunks, biome, true);
    co_await Prepare(&biome->GetEndingChunks(), &set.endingChunks, biome, true);
    loadedSets.emplace(biome, std::move(set));
  }
  if (biomesLoadedCallback) biomesLoadedCallback();
}

Routine LevelChunkSpawner::Prepare(const ChunkTemplates* templates, Chunks* instances,
                                   const BiomeDefinition* biome, bool shuffle) {
  for (const TemplateOf<LevelChunk>& source : *templates) {
    const Ref<LevelChunk> chunk = Instantiate(source);
    chunk->Object()->SetPosition(kWaitingPlace);
    instances->push_back(chunk);
    // The kit is applied while the spline components still exist; BuildSplines removes them.
    chunk->ApplyKitToChunk(*biome->GetArtKit());
    chunk->BuildSplines();
    // The chunk lists its behaviours, and its gate is made, in its first frame.
    co_await NextFrame();
    chunk->DeactivateChunkBehaviours();
    chunk->Object()->SetName(biome->Name() + " : " + source->Name());
  }
  // This is the only shuffle, so a rotation repeats the same order for as long as the set is
  // loaded.
  if (shuffle) Shuffle(*instances);
}

const LevelChunkSpawner::LoadedSet* LevelChunkSpawner::FindSet(const BiomeDefinition* biome) {
  const auto& sets = Get().loadedSets;
  if (const auto found = sets.find(biome); found != sets.end()) return &found->second;
  LogError("{} not loaded", biome ? biome->Name() : "No biome");
  return nullptr;
}

bool LevelChunkSpawner::IsBiomeLoaded(const BiomeDefinition* biome) { return FindSet(biome); }

bool LevelChunkSpawner::UseOrderedChunks(const BiomeDefinition* biome) {
  const LoadedSet* set = FindSet(biome);
  return set && set->useOrderedStartChunks;
}

// Counts the start chunks even if they are not ordered, so ask UseOrderedChunks first.
int LevelChunkSpawner::NumberOfOrderedChunks(const BiomeDefinition* biome) {
  const LoadedSet* set = FindSet(biome);
  return set ? static_cast<int>(set->startingChunks.size()) : 0;
}

LevelChunk* LevelChunkSpawner::GetOrderedStartChunk(const BiomeDefinition* biome, int index) {
  // A biome that is not loaded counts 0, so every index is turned away here and FindSet below
  // cannot give null.
  if (index < 0 || index >= NumberOfOrderedChunks(biome)) return nullptr;
  return FindSet(biome)->startingChunks[index];
}

LevelChunk* LevelChunkSpawner::GetChunkFromArray(const BiomeDefinition* biome,
                                                 Chunks LoadedSet::*kind, size_t& workingIndex) {
  const LoadedSet* set = FindSet(biome);
  if (!set || (set->*kind).empty()) return nullptr;
  // The index moves before it is used: with 3 chunks and an index of 0, calls give 1, 2, 0, 1. As
  // biomes share the index, it may come from a longer list; 5 becomes 6, which is past the end of
  // 3, and wraps to 0.
  if (++workingIndex >= (set->*kind).size()) workingIndex = 0;
  return (set->*kind)[workingIndex];
}

LevelChunk* LevelChunkSpawner::GetStartChunk(const BiomeDefinition* biome) {
  return GetChunkFromArray(biome, &LoadedSet::startingChunks, Get().workingStarterChunkIndex);
}

LevelChunk* LevelChunkSpawner::GetMarketChunk(const BiomeDefinition* biome) {
  return GetChunkFromArray(biome, &LoadedSet::marketChunks, Get().workingMarketChunkIndex);
}

LevelChunk* LevelChunkSpawner::GetBasicChunk(const BiomeDefinition* biome) {
  return GetChunkFromArray(biome, &LoadedSet::levelChunks, Get().workingBasicChunkIndex);
}

LevelChunk* LevelChunkSpawner::GetConnectingChunk(const BiomeDefinition* biome) {
  return GetChunkFromArray(biome, &LoadedSet::smallChunks, Get().workingConnectingChunkIndex);
}

LevelChunk* LevelChunkSpawner::GetEndingChunk(const BiomeDefinition* biome) {
  return GetChunkFromArray(biome, &LoadedSet::endingChunks, Get().workingEndingChunkIndex);
}

}  // namespace tg
