// One placed chunk of the path, and the rules that choose which chunk comes next.
#pragma once

#include "game/level/level_chunk.h"

namespace tg {

class PathPiece {
 public:
  using ChunkPositionType = tg::ChunkPositionType;

  // The biome must be loaded in the chunk pool.
  static PathPiece CreateStartPiece(const BiomeDefinition* biome, const Vector3& startPos);
  // `numberOfPathPeice` counts the pieces that the run has laid before this one.
  static PathPiece CreateExtensionPiece(const BiomeDefinition* biome,
                                        const PathPiece& endOfCurrentPath, int numberOfPathPeice,
                                        bool endOfBiome);
  static void ActivateChunkAtEnd(LevelChunkBase& chunk, const Vector3& chunkEnd);

  LevelChunkBase* GetChunk() const { return chunk; }
  const BiomeDefinition* GetBiome() const { return m_Biome; }
  bool IsMarketPiece() const { return isMarketPiece; }
  const LevelChunkInfo& GetChunkInfo() const { return chunk->GetChunkInfo(); }
  Vector3 GetChunkEndPoint() const { return chunk->GetEndPosition(); }
  bool IsPastPiece(const Vector3& position) const { return GetChunkEndPoint().z < position.z; }

  void RunPopulationStart(const BiomeDefinition* biome) { chunk->RunPopulationStart(biome); }
  void RunPopulationUpdate() { chunk->RunPopulationUpdate(); }
  void RunPopulationComplete() { chunk->RunPopulationComplete(); }
  void SpawnGameplayObjects() { chunk->SpawnGameplayObjects(); }
  // The chunk stays where it is until the pool hands it out again.
  void SelfDestruct() { chunk->DeactivateChunkBehaviours(); }

 private:
  PathPiece(LevelChunkBase* chunk, const BiomeDefinition* biome, const Vector3& start);

  Ref<LevelChunkBase> chunk;
  const BiomeDefinition* m_Biome;
  bool isMarketPiece = false;
};

}  // namespace tg
