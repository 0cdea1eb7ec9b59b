// A stretch of the mountain with its own chunks, art, music and spawn rules, and the order in which
// those stretches follow one another.
#pragma once

#include <array>

#include "engine/scene/template.h"

namespace tg {

class BiomeArtKit;
class LevelChunk;

// The five kinds of chunk that a path is laid from: templates as authored, instances once loaded.
template <class Chunk>
struct ChunkLists {
  bool useOrderedStartChunks = false;
  std::vector<Chunk> startingChunks;
  std::vector<Chunk> marketChunks;
  std::vector<Chunk> levelChunks;
  std::vector<Chunk> smallChunks;
  std::vector<Chunk> endingChunks;
};

using ChunkTemplates = std::vector<TemplateOf<LevelChunk>>;

class LevelChunkSet : public Asset, public ChunkLists<TemplateOf<LevelChunk>> {
 public:
  // The most pieces that stand in the path at once.
  static constexpr int kPathWindow = 5;

  void Describe(Fields& fields) override;
};

class BiomeDefinition : public Asset {
 public:
  enum class MusicType { MooMeadows, IcyIncline, TornadoTown };

  MusicType GetMusicType() const { return biomeMusicType; }
  int GetMarketSpawnFrequency() const { return marketSpawnFrequency; }
  int GetConnectingChunkSpawnFrequency() const { return smallChunkSpawnFrequency; }
  float GetCarMountSpawnChance() const { return carMountSpawnChance; }
  float GetGliderMountSpawnChance() const { return gliderMountSpawnChance; }
  float GetChanceToSplit() const { return chanceForPathToSplit; }
  const BiomeArtKit* GetArtKit() const { return artKit; }

  bool UseOrderedStartChunks() const { return baseChunkSet->useOrderedStartChunks; }
  bool HasConnectingChunks() const { return !GetSmallChunks().empty(); }
  const ChunkTemplates& GetStartChunks() const { return baseChunkSet->startingChunks; }
  const ChunkTemplates& GetMarketChunks() const { return baseChunkSet->marketChunks; }
  const ChunkTemplates& GetBasicChunks() const { return baseChunkSet->levelChunks; }
  const ChunkTemplates& GetSmallChunks() const { return baseChunkSet->smallChunks; }
  const ChunkTemplates& GetEndingChunks() const { return baseChunkSet->endingChunks; }

  void Describe(Fields& fields) override;
  // Refuses a set so small that its rotation would move a chunk that is still part of the path.
  void OnLoaded(Fields& fields) override;

 private:
  MusicType biomeMusicType = MusicType::MooMeadows;
  const LevelChunkSet* baseChunkSet = nullptr;
  const BiomeArtKit* artKit = nullptr;
  int marketSpawnFrequency = 2;  // Every so many pieces; 0 is never.
  int smallChunkSpawnFrequency = 2;
  float carMountSpawnChance = 1;
  float gliderMountSpawnChance = 1;
  float chanceForPathToSplit = 0.5f;
};

// Biomes are named here, not held, so that a run opens only the bundles of its own two.
class WorldBiomeLineUp : public Asset {
 public:
  struct BiomeLineUpEntry {
    std::string biomeReference;
    float lengthOfBiome = 0;  // Metres.

    void Describe(Fields& fields);
  };

  const BiomeDefinition* GetTutorialBiome() const;
  const BiomeDefinition* GetZuzoRozovuBuildUpBiome() const;
  const BiomeDefinition* GetZuzoRozovuTruckBiome() const;

  // Beyond the end of the line-up, both are the last biome.
  const BiomeDefinition* GetStartingBiome(float startingDistance) const;
  const BiomeDefinition* GetUpcomingBiome(float startingDistance) const;
  // Where the biome ends, in metres from the top of the mountain; infinite beyond the last.
  float GetDistanceToNextBiome(float startingDistance) const;

  void Describe(Fields& fields) override;

  std::vector<BiomeLineUpEntry> biomes;
  std::string tutorialBiome;
  std::string zuzoRozovuBuildUpBiome;
  std::string zuzoRozovuTruckBiome;

 private:
  struct Place {
    size_t index;
    float end;
  };
  Place Locate(float distance) const;
  const BiomeDefinition* LoadEntry(size_t index) const;
};

}  // namespace tg
