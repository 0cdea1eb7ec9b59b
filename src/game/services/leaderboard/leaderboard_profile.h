// A row of the leaderboard, and the saved row that the player was last shown for themselves.
#pragma once

#include <string>

namespace tg {

class SaveChunk;

struct LeaderboardEntryData {
  float rank = 0;               // 1 is the best; 0 is no place.
  std::string userID = "null";  // The display name, once names are resolved.
  float value = 0;              // Metres.

  bool operator==(const LeaderboardEntryData&) const = default;
};

class LeaderboardProfile {
 public:
  const LeaderboardEntryData& GetPreviousPlayerEntryData() const { return previousEntry; }
  void SetPreviousPlayerEntryData(const LeaderboardEntryData& entry);

  SaveChunk GetSaveableChunk() const;
  void LoadFromChunk(const SaveChunk& chunk);

 private:
  LeaderboardEntryData previousEntry;
};

}  // namespace tg
