// Saving and loading the largest profile, files included but without the flush to disk.
#include <benchmark/benchmark.h>

#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/file_handler.h"
#include "game/profile/saving/saving_handler.h"
#include "support/late_game_profile.h"

namespace tg {
namespace {

PlayerProfile& LateGameProfile() {
  // The library may call a benchmark several times to settle its iteration count; the profile is
  // built only the first time.
  if (!PlayerProfileHandler::IsInitialized()) MakeLateGameProfile();
  return PlayerProfileHandler::GetPlayerProfile();
}

void SaveLateGameProfile(benchmark::State& state) {
  PlayerProfile& profile = LateGameProfile();
  for (auto _ : state) FileHandler::SaveChunkToFile(profile.GetSavableChunk(), Flush::No);
  // Measured after the loop, so that it adds nothing to the time.
  state.counters["bytes"] = FileHandler::GetBytesFromSaveChunk(profile.GetSavableChunk()).size();
}
BENCHMARK(SaveLateGameProfile)->Unit(benchmark::kMicrosecond);

void LoadLateGameProfile(benchmark::State& state) {
  // Called only to make sure that a profile exists before the timing starts.
  LateGameProfile();
  for (auto _ : state) {
    SavingHandler::LoadPlayerProfile([&](std::unique_ptr<PlayerProfile> loaded) {
      // The late-game profile has trees, so a list without them means that something else was
      // loaded, and its time would mislead.
      if (loaded->GetTreesList().empty()) state.SkipWithError("the save was not loaded");
    });
  }
}
BENCHMARK(LoadLateGameProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tg
