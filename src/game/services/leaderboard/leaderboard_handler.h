// Reports runs to the longest-roll board, and loads the player's entry, the top 20 and their
// rivals.
#pragma once

#include "engine/scene/singleton.h"
#include "game/services/leaderboard/leaderboard_profile.h"

namespace tg {

class LeaderboardHandler : public Component, public Singleton<LeaderboardHandler> {
 public:
  using Entries = std::vector<LeaderboardEntryData>;

  static constexpr int NUM_OF_SCORES_TO_LOAD = 20;
  static constexpr int NUM_OF_RANKS_ABOVE_TO_LOAD = 5;
  static constexpr const char* FAKE_USER_ID = "FAKE";

  static void CheckToReportScore(std::int64_t currentValue, std::int64_t highScore);
  // For a run that reports nothing, lest it be greeted with the record of the run before.
  static void ForgetNewHighScore();
  // Forgets what was loaded and loads it again; poll HasAllLeaderboardData.
  static void GetLeaderboards();

  static bool HasReportedScore();
  static bool HasPlayerScore();
  static bool HasAllLeaderboardData();

  static LeaderboardEntryData GetPlayerLeaderboardEntry();
  // One default entry while the list is not loaded.
  static Entries GetRivalLeaderboardEntries();
  static Entries GetTop20LeaderboardEntries();

  static bool CheckForNewHighScore();
  // The player has a place, and had none or a worse one when last shown.
  static bool CheckForNewRank();
  static bool CheckInstance();

  // A made-up board for working offline.
  static void Debug_CheckToReportScore(std::int64_t currentValue, std::int64_t highScore);
  static void Debug_ReportScore(std::int64_t value);
  static void Debug_GetLeaderboards();
  static void Debug_GenerateScores();
  static LeaderboardEntryData Debug_GetPlayerLeaderboardEntry();
  static Entries Debug_GetRangeOfLeaderboardEntries(int startingRank, int count);

  void OnCreated() override;
};

}  // namespace tg
