/*
 * Keeps a sliding window of placed pieces around the player and moves it on by one when the player
 * passes the end of the piece at kUnderPlayer. OnStart picks the biomes, pauses the game and loads
 * the chunk pool; the load's callback fills the window, and `started` holds OnFrame and PlayerDied
 * back until then. A frame without a move gives one piece ahead a slice of population work. A move
 * releases the oldest piece, lays a new one at the far end and may pass currentBiome on to
 * followingBiome.
 */
#include "game/level/level_generator.h"

#include "engine/scene/scenes.h"
#include "game/core/potato_tester.h"
#include "game/core/scene_handler.h"
#include "game/core/timescale_manager.h"
#include "game/level/level_chunk_spawner.h"
#include "game/level/lighting_blend.h"
#include "game/profile/player_profile_handler.h"
#include "game/progression/cannon/persistant_distance_profile.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/services/analytics_handler.h"
#include "game/tutorial/tutorial_handler.h"

namespace tg {
namespace {

// Positions in the window.
constexpr int kBehind = 0;
constexpr int kUnderPlayer = 1;
constexpr int kAhead = 2;

constexpr float kOpeningBlendTime = 0.1f;
constexpr float kTutorialLength = 1'000'000;
constexpr Vector3 kSafePositionLift{0, 2, 0};

}  // namespace

void LevelGenerator::RestrictMarketSpawning() {
  if (instance) instance->canSpawnMarkets = false;
}

void LevelGenerator::LiftMarketSpawningRestriction() {
  if (instance) instance->canSpawnMarkets = true;
}

void LevelGenerator::Describe(Fields& fields) {
  FIELD(useTutorialBiome);
  FIELD(activePathLength);
  // The window is read up to position kAhead, so it needs at least 3 pieces. A bad length is
  // reported here, not corrected.
  if (activePathLength <= kAhead || activePathLength > LevelChunkSet::kPathWindow) {
    fields.Error(fmt::format("activePathLength must be from {} to {}", kAhead + 1,
                             LevelChunkSet::kPathWindow));
  }
}

void LevelGenerator::OnCreated() { instance = this; }

void LevelGenerator::OnEnabled() {
  PlayerCharacter::OnPlayerDeath.Add(this, &LevelGenerator::PlayerDied);
}

void LevelGenerator::OnDisabled() { PlayerCharacter::OnPlayerDeath.RemoveAll(this); }

void LevelGenerator::OnStart() {
  ChooseBiomes();
  TimescaleManager::Pause();
  if (!startingBiome) return LogError("Biome Load Failed!");
  ApplyBiomeRenderSettings(*currentBiome, kOpeningBlendTime);
  // Loading takes many frames, in which this component may be destroyed, hence the Ref and the
  // test in the callback.
  LevelChunkSpawner::LoadBiomes({startingBiome, followingBiome},
                                [self = Ref<LevelGenerator>(this)] {
                                  if (self) self->StartGeneration();
                                });
}

void LevelGenerator::ChooseBiomes() {
  const PersistantDistanceProfile& distance = PlayerProfileHandler::GetPersistantDistanceProfile();
  if (SceneHandler::IsZuzoRozovu()) {
    startingBiome = distance.GetZuzoRozovuBuildUpBiome();
    followingBiome = distance.GetZuzoRozovuTruckBiome();
    // With 0, the change is due at the first move of the window after any distance is travelled.
    distanceToChangeBiome = 0;
  } else if (useTutorialBiome) {
    startingBiome = followingBiome = distance.GetTutorialBiome();
    distanceToChangeBiome = kTutorialLength;
  } else {
    startingBiome = distance.GetCurrentBiome();
    // With the same biome on both sides MoveWindowOn never finds an end of biome, whatever the
    // distance.
    followingBiome =
        PotatoTester::IsCurrentDeviceAPotato() ? startingBiome : distance.GetUpcomingBiome();
    distanceToChangeBiome = distance.GetDistanceToNextBiome();
  }
  if (!followingBiome) followingBiome = startingBiome;
  currentBiome = startingBiome;
}

void LevelGenerator::ApplyBiomeRenderSettings(const BiomeDefinition& biome, float transistionTime) {
  // Two blends at once would both write the scene's colours, so the running one stops first.
  lightingBlend.Stop();
  lightingBlend = StartRoutine(BlendLighting(biome.GetArtKit(), transistionTime));
}

void LevelGenerator::StartGeneration() {
  TimescaleManager::UnPause();
  for (int i = 0; i < activePathLength; ++i) {
    ExtendPath(false);
    // Opening pieces are finished on the spot instead of over many frames. Only positions 0 to 2
    // get gameplay objects now; in a window of 5, the pieces at 3 and 4 get theirs when
    // MoveWindowOn brings them to kAhead.
    activePathPieces.back().RunPopulationComplete();
    if (i <= kAhead) activePathPieces.back().SpawnGameplayObjects();
  }
  started = true;
}

void LevelGenerator::ExtendPath(bool endOfBiome) {
  activePathPieces.push_back(
      numberOfPiecesCreated == 0
          ? PathPiece::CreateStartPiece(currentBiome, Object()->Position())
          : PathPiece::CreateExtensionPiece(currentBiome, activePathPieces.back(),
                                            numberOfPiecesCreated, endOfBiome));
  ++numberOfPiecesCreated;
  activePathPieces.back().RunPopulationStart(currentBiome);
}

void LevelGenerator::OnFrame() {
  if (!started) return;
  if (!HasPlayerLeftItsPiece()) return UpdatePopulation();
  // The window has not moved yet: the player has just crossed from kUnderPlayer to kAhead. So the
  // safe position is the joint between the two, and the market flag is read from the piece being
  // entered.
  PlayerCharacter::SetSafePosition(activePathPieces[kUnderPlayer].GetChunkEndPoint() +
                                   kSafePositionLift);
  isCurrentlyInMarketPiece = activePathPieces[kAhead].IsMarketPiece();
  MoveWindowOn();
}

bool LevelGenerator::HasPlayerLeftItsPiece() const {
  return PlayerCharacter::IsThereAPlayer() &&
         activePathPieces[kUnderPlayer].IsPastPiece(PlayerCharacter::GetPlayerPosition());
}

void LevelGenerator::UpdatePopulation() {
  // Takes turns over the pieces from kAhead to the newest, so 2, 3, 4, 2 in a window of 5. The
  // piece under the player is left out, as it was completed when it took that position.
  if (populationUpdateIndex < kAhead || populationUpdateIndex >= std::ssize(activePathPieces)) {
    populationUpdateIndex = kAhead;
  }
  activePathPieces[populationUpdateIndex++].RunPopulationUpdate();
}

void LevelGenerator::MoveWindowOn() {
  // True for one move only, since currentBiome becomes followingBiome at the end of it. With a
  // distance of 500, 500 is not enough but 500.1 is.
  const bool endOfBiome = PlayerScoreTracker::GetDistanceTravelled() > distanceToChangeBiome &&
                          currentBiome != followingBiome;
  if (activePathPieces[kAhead].GetBiome() == currentBiome &&
      activePathPieces[kBehind].GetBiome() != currentBiome) {
    // Only light and sky: the run keeps the tune it began with.
    ApplyBiomeRenderSettings(*currentBiome, LIGHTING_BLEND_TRANSITION_TIME);
  }
  activePathPieces[kBehind].SelfDestruct();
  activePathPieces.erase(activePathPieces.begin());
  // The erase has shifted every position down by one, so the calls below mean the new kAhead and
  // kUnderPlayer.
  ExtendPath(endOfBiome);
  activePathPieces[kAhead].SpawnGameplayObjects();
  // The player is on this piece now, so whatever the frame updates left undone is done at once.
  activePathPieces[kUnderPlayer].RunPopulationComplete();
  // Changed after ExtendPath, so that the ending chunk still comes from the old biome and the next
  // piece from the new one.
  if (endOfBiome) currentBiome = followingBiome;
}

void LevelGenerator::PlayerDied() {
  if (!started) return;
  if (TutorialHandler::IsInTutorial()) return AnalyticsHandler::Tutorial_Intro_Death();
  if (SceneHandler::IsZuzoRozovu()) return AnalyticsHandler::ZuzoRozovu_Death();
  const LevelChunkInfo& info = activePathPieces[kUnderPlayer].GetChunkInfo();
  // Variants are added to the name: chunk "Ridge" showing 0 and 2 is reported as "Ridge | 0 | 2".
  std::string place = info.name;
  for (int index : info.subSectionIndexes) place += fmt::format(" | {}", index);
  AnalyticsHandler::OnDeath(place);
}

REGISTER_COMPONENT(LevelGenerator);

}  // namespace tg
