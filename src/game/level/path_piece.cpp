/*
 * Chooses a chunk for each new piece, takes it from the pool and joins its start to the end of the
 * piece before. The first rule that holds decides: ordered start chunk, ending, market,
 * connecting, and otherwise basic.
 */
#include "game/level/path_piece.h"

#include "game/level/level_chunk_spawner.h"
#include "game/level/level_generator.h"

namespace tg {
namespace {

bool IsDue(int pieceNumber, int frequency) {
  // A frequency of 0 turns the kind off, and is tested first because it would be a divisor. With
  // 5, pieces 5 and 10 are due and 12 is not.
  return frequency != 0 && pieceNumber % frequency == 0;
}

}  // namespace

PathPiece::PathPiece(LevelChunkBase* chunk, const BiomeDefinition* biome, const Vector3& start)
    : chunk(chunk), m_Biome(biome) {
  // The chunk must not be null. It is moved first, so its renderers and colliders come on in the
  // right place.
  ActivateChunkAtEnd(*this->chunk, start);
  chunk->ActivateChunkBehaviours();
}

PathPiece PathPiece::CreateStartPiece(const BiomeDefinition* biome, const Vector3& startPos) {
  LevelChunk* chunk = LevelChunkSpawner::UseOrderedChunks(biome)
                          ? LevelChunkSpawner::GetOrderedStartChunk(biome, 0)
                          : LevelChunkSpawner::GetStartChunk(biome);
  return {chunk, biome, startPos};
}

PathPiece PathPiece::CreateExtensionPiece(const BiomeDefinition* biome,
                                          const PathPiece& endOfCurrentPath, int numberOfPathPeice,
                                          bool endOfBiome) {
  // The basic rotation advances with every piece, whichever chunk is used in the end.
  LevelChunk* chunk = LevelChunkSpawner::GetBasicChunk(biome);
  bool isMarket = false;
  // The number counts from the start of the run, not of the biome, and piece 0 took index 0.
  if (LevelChunkSpawner::UseOrderedChunks(biome) &&
      numberOfPathPeice < LevelChunkSpawner::NumberOfOrderedChunks(biome)) {
    chunk = LevelChunkSpawner::GetOrderedStartChunk(biome, numberOfPathPeice);
  } else if (endOfBiome) {
    chunk = LevelChunkSpawner::GetEndingChunk(biome);
  } else if (IsDue(numberOfPathPeice, biome->GetMarketSpawnFrequency()) &&
             LevelGenerator::CanSpawnMarkets()) {
    // A piece due for both kinds becomes a market; while markets are restricted it can still
    // become a connecting chunk.
    chunk = LevelChunkSpawner::GetMarketChunk(biome);
    isMarket = true;
  } else if (IsDue(numberOfPathPeice, biome->GetConnectingChunkSpawnFrequency()) &&
             biome->HasConnectingChunks()) {
    chunk = LevelChunkSpawner::GetConnectingChunk(biome);
  }
  PathPiece piece(chunk, biome, endOfCurrentPath.GetChunkEndPoint());
  piece.isMarketPiece = isMarket;
  return piece;
}

void PathPiece::ActivateChunkAtEnd(LevelChunkBase& chunk, const Vector3& chunkEnd) {
  chunk.PositionStartAtPoint(chunkEnd);
  chunk.Object()->SetActive(true);
}

}  // namespace tg
