// Frames of a real run at 540 x 960, and what 50 km of it leave behind.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "app/start_game.h"
#include "engine/scene/scenes.h"
#include "frame_times.h"
#include "game/level/level_generator.h"
#include "game/run/character_collision_handler.h"
#include "game/run/characters/character.h"
#include "game/run/pickups/market_entry_point.h"
#include "game/run/player_character.h"
#include "game/run/player_score_tracker.h"
#include "game/run/rolling_movement.h"
#include "playtest/playtest.h"
#include "playtest/run_commands.h"
#include "playtest/track_commands.h"

namespace tg {
namespace {

constexpr int kFrames = 2400;  // About a kilometre, so the path is extended several times.

// Nobody touches the screen, so the fruit does not decay; obstacles do it no harm.
void StartHarmlessRun(int cannonLevel) {
  StartGame();
  Playtest::Execute("boot");
  Playtest::Execute("skip-tutorials");
  StartRun(cannonLevel, "Apple");
  const RollingMovement& body = *PlayerCharacter::GetCharacter()->GetLeadBody();
  body.GetComponent<CharacterCollisionHandler>()->TurnOnResistObstacles();
}

const LevelChunkBase* PlayersPiece() { return LevelGenerator::instance->GetPath()[1].GetChunk(); }

// The middle of every chunk is safe.
void KeepRolling(const LevelChunkBase*& lastPiece) {
  constexpr float kCruise = 27;
  MarketEntryPoint::UndoEntry();
  if (std::exchange(lastPiece, PlayersPiece()) != PlayersPiece())
    PlaceFruit(*lastPiece, {0, 1}, kCruise);
}

double ResidentMegabytes() {
  long total = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident * sysconf(_SC_PAGESIZE) / 1e6;
}

void RunFrame(benchmark::State& state, int cannonLevel, bool draw) {
  if (draw) OpenWindow();
  // As in the game, the frames behind the cover while the run loads are drawn.
  Playtest::DrawEveryFrame(draw);
  StartHarmlessRun(cannonLevel);
  Playtest::DrawEveryFrame(false);
  if (draw) DrawAndWait();
  FrameTimes times;
  const LevelChunkBase* piece = PlayersPiece();
  for (auto _ : state) {
    times.RunFrame(draw);
    KeepRolling(piece);
  }
  if (PlayerCharacter::IsPlayerDead()) LogError("The fruit died during the benchmark");
  times.Report(state);
}
BENCHMARK_CAPTURE(RunFrame, Meadow, 1, true)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(RunFrame, Ice, 5, true)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(RunFrame, Town, 7, true)->Unit(benchmark::kMillisecond)->Iterations(kFrames);
BENCHMARK_CAPTURE(RunFrame, Undrawn, 1, false)->Unit(benchmark::kMillisecond)->Iterations(kFrames);

void LevelLoad(benchmark::State& state) {
  StartHarmlessRun(1);
  for (auto _ : state) StartRun(1, "Apple");
  state.counters["objects"] = Scenes::ObjectCount();
}
BENCHMARK(LevelLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// The fruit is carried from piece to piece, and each piece is drawn once.
void FiftyKilometres(benchmark::State& state) {
  Playtest::EnsureWindow();
  StartHarmlessRun(1);
  for (auto _ : state) {
    for (int kilometres : {15, 50}) {
      while (PlayerScoreTracker::GetDistanceTravelled() < kilometres * 1000) {
        RollOnTo("");
        DrawAndWait();
      }
      state.counters[fmt::format("objects@{}km", kilometres)] = Scenes::ObjectCount();
      state.counters[fmt::format("MB@{}km", kilometres)] = ResidentMegabytes();
    }
  }
}
BENCHMARK(FiftyKilometres)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace tg
