/*
 * Holds one leaderboard entry and moves its rank and value to and from a save chunk, widened to
 * double on the way out. userID is not saved, so a load leaves it as it was.
 */
#include "game/services/leaderboard/leaderboard_profile.h"

#include "engine/base/log.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

void LeaderboardProfile::SetPreviousPlayerEntryData(const LeaderboardEntryData& entry) {
  previousEntry = entry;
  LogInfo("PREVIOUS ENTRY RANK - {}", previousEntry.rank);
}

SaveChunk LeaderboardProfile::GetSaveableChunk() const {
  SaveChunk chunk;
  chunk.UpdateData("previousEntryRank", double{previousEntry.rank});
  chunk.UpdateData("previousEntryValue", double{previousEntry.value});
  return chunk;
}

void LeaderboardProfile::LoadFromChunk(const SaveChunk& chunk) {
  chunk.GetData("previousEntryRank", previousEntry.rank);
  chunk.GetData("previousEntryValue", previousEntry.value);
}

}  // namespace tg
