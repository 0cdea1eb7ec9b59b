// The pool of chunks: one dressed instance of every chunk of the run's biomes, made while the level
// loads and handed out in rotation from then on.
#pragma once

#include "engine/base/random.h"
#include "engine/scene/singleton.h"
#include "game/level/biome_definition.h"

namespace tg {

// Calls about a biome that is not loaded log an error and give nothing.
class LevelChunkSpawner : public Component, public Singleton<LevelChunkSpawner> {
 public:
  using LoadFinishAction = std::function<void()>;

  // Takes a frame for each chunk.
  static void LoadBiomes(std::vector<const BiomeDefinition*> biomeDefinitions,
                         LoadFinishAction biomesLoadedCallback);
  static bool IsBiomeLoaded(const BiomeDefinition* biome);

  static bool UseOrderedChunks(const BiomeDefinition* biome);
  static int NumberOfOrderedChunks(const BiomeDefinition* biome);
  static LevelChunk* GetOrderedStartChunk(const BiomeDefinition* biome, int index);

  static LevelChunk* GetStartChunk(const BiomeDefinition* biome);
  static LevelChunk* GetMarketChunk(const BiomeDefinition* biome);
  static LevelChunk* GetBasicChunk(const BiomeDefinition* biome);
  static LevelChunk* GetConnectingChunk(const BiomeDefinition* biome);
  static LevelChunk* GetEndingChunk(const BiomeDefinition* biome);

  template <class T>
  static void Shuffle(std::vector<T>& items) {
    for (int n = static_cast<int>(items.size()); n >= 2; --n) {
      std::swap(items[n - 1], items[Random().Range(0, n)]);
    }
  }

 private:
  using Chunks = std::vector<Ref<LevelChunk>>;
  using LoadedSet = ChunkLists<Ref<LevelChunk>>;

  static LevelChunkSpawner& Get();
  static const LoadedSet* FindSet(const BiomeDefinition* biome);
  static LevelChunk* GetChunkFromArray(const BiomeDefinition* biome, Chunks LoadedSet::*kind,
                                       size_t& workingIndex);

  Routine Load(std::vector<const BiomeDefinition*> biomes);
  Routine Prepare(const ChunkTemplates* templates, Chunks* instances, const BiomeDefinition* biome,
                  bool shuffle);

  std::map<const BiomeDefinition*, LoadedSet> loadedSets;
  LoadFinishAction biomesLoadedCallback;
  // Shared by all biomes.
  size_t workingStarterChunkIndex = 0;
  size_t workingMarketChunkIndex = 0;
  size_t workingBasicChunkIndex = 0;
  size_t workingConnectingChunkIndex = 0;
  size_t workingEndingChunkIndex = 0;
};

}  // namespace tg
