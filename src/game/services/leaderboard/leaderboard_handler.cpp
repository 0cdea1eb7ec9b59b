/*
 * Talks to the platform's leaderboard service and keeps the answers in file-level state that
 * callers poll. GetLeaderboards starts a routine that asks for the player's score, then the top
 * 20, then the rivals; both lists need the player's rank. The answers arrive in callbacks, which
 * pad a list to 20 rows and then replace user ids with names. Names come last, so they are what
 * HasAllLeaderboardData tests. The Debug_ methods build a separate board but share the two report
 * flags.
 */
#include "game/services/leaderboard/leaderboard_handler.h"

#include "engine/base/random.h"
#include "game/profile/fruit/fruit_stats_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/services/services_sign_in_handler.h"
#include "platform/game_services.h"
#include "platform/platform.h"

namespace tg {
namespace {

using Entries = LeaderboardHandler::Entries;

constexpr const char* kBoard = "LongestRoll";
constexpr int kRows = LeaderboardHandler::NUM_OF_SCORES_TO_LOAD;
// Stands in for the row above the first one when the board is empty, so the first fill-in row
// shows 21520 / 1.25 = 17216.
constexpr std::int64_t kValueAboveEmptyBoard = 21520;
constexpr float kFillInFalloff = 1.25f;
constexpr int debug_LeaderboardEntryLength = 20;

// Indexed by row, not by rank. A shorter list would still compile, but would leave null pointers
// at its end.
constexpr std::array<const char*, kRows> fakeNames = {
    "PlumCrazy",   "RollyPolly", "FigNewtonian",   "BerryBrisk",  "MelonMara",
    "PipSqueak",   "ZestQuest",  "KiwiKite",       "PeachyKeen",  "SourPower",
    "DizzyDamson", "JamSession", "QuinceCharming", "LimeLight",   "PearShaped",
    "GuavaGo",     "TumbleTess", "CiderRider",     "MangoTangle", "SlowSloe"};

using Names = std::vector<std::string>;

// A view of one list. Each part is empty until its answer has come.
struct ScoreList {
  // These refer into a BoardData, so a callback that keeps a ScoreList must also hold the shared
  // pointer to its data.
  Entries& scores;
  Names& userIDs;
  Names& usernames;
};

// One load's data. Answers hold on to the load that asked, so a late one cannot spoil the next.
struct BoardData {
  ScoreList Top20() { return {top20Scores, top20ScoreUserIDs, top20ScoreUsernames}; }
  ScoreList Rivals() { return {rivalScores, rivalScoreUserIDs, rivalScoreUsernames}; }

  std::optional<LeaderboardEntryData> playerScore;
  Entries top20Scores, rivalScores;
  Names top20ScoreUserIDs, rivalScoreUserIDs;
  Names top20ScoreUsernames, rivalScoreUsernames;
};

// Never null. A new load replaces the object instead of clearing it, because callbacks of the
// previous load may still write to theirs.
std::shared_ptr<BoardData> loaded = std::make_shared<BoardData>();
RoutineHandle getPlayerDataRoutine;
bool hasNewHighScore = false;
bool hasReportedScoreData = false;
std::optional<LeaderboardEntryData> debug_PlayerScore;
Entries debug_LeaderboardEntries;

LeaderboardService& Board() { return *Platform().leaderboard; }

// Sign-in is tested first, so a signed-out player does not cause the missing-instance error to be
// logged.
bool IsAvailable() {
  return ServicesSignInHandler::IsSignedIn() && LeaderboardHandler::CheckInstance();
}

LeaderboardEntryData EntryOf(int rank, std::string user, std::int64_t value) {
  return {static_cast<float>(rank), std::move(user), static_cast<float>(value)};
}

// The default entry goes in before the test, so that an answer without a score still counts as an
// answer and GetPlayerData moves on.
void StorePlayerScore(BoardData& data, const std::optional<BoardScore>& score) {
  data.playerScore = LeaderboardEntryData{};
  if (!score) return;
  data.playerScore = EntryOf(score->rank, Board().GetLocalUserName(), score->value);
  PlayerProfileHandler::GetPlayerProfile_FruitStats().UpdateLongestDistanceTravelled(
      data.playerScore->value);
}

// Returns exactly kRows rows, even for an empty board. Each fill-in row takes the next rank and
// the value above it divided by 1.25, fraction dropped: after rank 7 with 1000 come rank 8 with
// 800 and rank 9 with 640.
Entries PadWithFillInRows(const std::vector<BoardScore>& scores) {
  Entries rows;
  BoardScore last{0, "", kValueAboveEmptyBoard};
  for (size_t i = 0; i < kRows; ++i) {
    const auto fillInValue =
        static_cast<std::int64_t>(static_cast<float>(last.value) / kFillInFalloff);
    last = i < scores.size()
               ? scores[i]
               : BoardScore{last.rank + 1, LeaderboardHandler::FAKE_USER_ID, fillInValue};
    rows.push_back(EntryOf(last.rank, last.userId, last.value));
  }
  return rows;
}

// Without any user data every row gets a made-up name, real ones included. Otherwise the player's
// row is found by rank, and an id that is not among the users is shown as it is.
std::string NameOfRow(const ScoreList& list, size_t row, const LeaderboardEntryData& player,
                      const std::vector<UserProfile>& users) {
  const std::string& id = list.userIDs[row];
  if (users.empty() || id == LeaderboardHandler::FAKE_USER_ID) return fakeNames[row];
  if (list.scores[row].rank == player.rank) return player.userID;
  const auto user = std::ranges::find(users, id, &UserProfile::id);
  return user == users.end() ? id : user->displayName;
}

// Needs data->playerScore to be set, which GetPlayerData ensures by waiting for it before it loads
// a list. The service is asked even if only fill-in rows remain, since the usernames are filled
// nowhere but in this answer.
void ResolveNames(std::shared_ptr<BoardData> data, ScoreList list) {
  Names realIDs = list.userIDs;
  std::erase(realIDs, LeaderboardHandler::FAKE_USER_ID);
  Board().LoadUsers(realIDs, [data, list](std::vector<UserProfile> users) {
    if (!list.usernames.empty()) return;  // A repeated answer.
    for (size_t row = 0; row < list.scores.size(); ++row) {
      list.scores[row].userID = NameOfRow(list, row, *data->playerScore, users);
      list.usernames.push_back(list.scores[row].userID);
    }
  });
}

void LoadList(std::shared_ptr<BoardData> data, ScoreList list, int fromRank) {
  Board().LoadScores(kBoard, fromRank, kRows, [data, list](std::vector<BoardScore> scores) {
    if (!list.scores.empty()) return;  // A repeated answer.
    list.scores = PadWithFillInRows(scores);
    // Keeps the ids apart, because ResolveNames overwrites userID in the rows with the name to
    // show.
    for (const LeaderboardEntryData& row : list.scores) list.userIDs.push_back(row.userID);
    if (&list.scores == &data->top20Scores && !scores.empty()) {
      LogInfo("Leadberboards Top 20 Leaded: 1st Loaded Score: {}", scores.front().value);
    }
    ResolveNames(data, list);
  });
}

void LoadPlayerScore(std::shared_ptr<BoardData> data) {
  Board().LoadLocalUserScore(
      kBoard, [data](std::optional<BoardScore> score) { StorePlayerScore(*data, score); });
}

// Must be stopped before `loaded` is replaced, as its conditions read whatever `loaded` points to
// at that moment. It ends when the rival scores are in; their names may still be on the way.
Routine GetPlayerData() {
  LogInfo("Leaderboards: Start Get Player Data");
  LoadPlayerScore(loaded);
  co_await Until([] { return loaded->playerScore.has_value(); });

  LogInfo("Leaderboards: Start to Get Top 20 Scores");
  LoadList(loaded, loaded->Top20(), 1);
  co_await Until([] { return !loaded->top20Scores.empty(); });

  LogInfo("Leaderboards: Start to Get Rival Scores");
  // A player at rank 42 gets a list from rank 37, which 20 consecutive ranks take to 56. At rank 3
  // the start would be -2, so it is raised to 1.
  const int rank = static_cast<int>(loaded->playerScore->rank);
  LoadList(loaded, loaded->Rivals(),
           std::max(1, rank - LeaderboardHandler::NUM_OF_RANKS_ABOVE_TO_LOAD));
  co_await Until([] { return !loaded->rivalScores.empty(); });
  LogInfo("Leaderboards: Finish Get Player Dependant Data");
}

Entries EntriesOf(const Entries& scores) { return scores.empty() ? Entries(1) : scores; }

}  // namespace

REGISTER_COMPONENT(LeaderboardHandler);

void LeaderboardHandler::OnCreated() {
  if (!ClaimInstance()) Remove();
}

// Equalling the high score is no record. The report is sent either way, and the flag is cleared
// before the call so that an immediate answer is not wiped out. A refused score also counts as
// answered.
void LeaderboardHandler::CheckToReportScore(std::int64_t currentValue, std::int64_t highScore) {
  if (!IsAvailable()) return;
  hasNewHighScore = highScore < currentValue;
  hasReportedScoreData = false;
  Board().ReportScore(kBoard, currentValue, [](bool accepted) {
    hasReportedScoreData = true;
    LogInfo("SCORE REPORTED?: {}", accepted);
  });
}

void LeaderboardHandler::ForgetNewHighScore() { hasNewHighScore = false; }

void LeaderboardHandler::GetLeaderboards() {
  if (!IsAvailable()) return;
  getPlayerDataRoutine.Stop();
  loaded = std::make_shared<BoardData>();
  getPlayerDataRoutine = instance->StartRoutine(GetPlayerData());
}

// Only a new record makes callers wait for the service's answer. While signed out this stays
// false, so a wait on it needs a time limit.
bool LeaderboardHandler::HasReportedScore() {
  return IsAvailable() && (!hasNewHighScore || hasReportedScoreData);
}

bool LeaderboardHandler::HasPlayerScore() { return IsAvailable() && loaded->playerScore; }

// A generated debug board counts as loaded too, but sign-in and an instance are still required.
bool LeaderboardHandler::HasAllLeaderboardData() {
  const bool isLoaded =
      !loaded->top20ScoreUsernames.empty() && !loaded->rivalScoreUsernames.empty();
  return IsAvailable() && (isLoaded || !debug_LeaderboardEntries.empty());
}

// Corrects the stored rank from the loaded rows, matching by name and value, so it can work only
// once names have replaced ids. The top 20 is searched last and wins if the lists disagree.
LeaderboardEntryData LeaderboardHandler::GetPlayerLeaderboardEntry() {
  if (!CheckInstance() || !loaded->playerScore) return {};
  LeaderboardEntryData& player = *loaded->playerScore;
  for (const Entries* list : {&loaded->rivalScores, &loaded->top20Scores}) {
    for (const LeaderboardEntryData& row : *list) {
      if (row.userID == player.userID && row.value == player.value) player.rank = row.rank;
    }
  }
  return player;
}

Entries LeaderboardHandler::GetRivalLeaderboardEntries() { return EntriesOf(loaded->rivalScores); }

Entries LeaderboardHandler::GetTop20LeaderboardEntries() { return EntriesOf(loaded->top20Scores); }

bool LeaderboardHandler::CheckForNewHighScore() { return CheckInstance() && hasNewHighScore; }

// A previous rank of 0 means no place yet. Going from 12 to 9 is a new rank; staying at 12 or
// dropping to 15 is not.
bool LeaderboardHandler::CheckForNewRank() {
  const float rank = GetPlayerLeaderboardEntry().rank;
  const float before =
      PlayerProfileHandler::GetLeaderboardProfile().GetPreviousPlayerEntryData().rank;
  return rank > 0 && (before == 0 || rank < before);
}

bool LeaderboardHandler::CheckInstance() {
  if (!instance) LogError("There is no LeaderboardHandler instance.");
  return instance;
}

void LeaderboardHandler::Debug_CheckToReportScore(std::int64_t currentValue,
                                                  std::int64_t highScore) {
  hasNewHighScore = highScore < currentValue;
  if (!hasNewHighScore) return;
  Debug_ReportScore(currentValue);
  hasReportedScoreData = true;
}

// The old rows were built around the previous player entry, so they go; Debug_GenerateScores makes
// new ones.
void LeaderboardHandler::Debug_ReportScore(std::int64_t value) {
  debug_LeaderboardEntries.clear();
  debug_PlayerScore = EntryOf(Random().Range(0, debug_LeaderboardEntryLength), "PLAYER", value);
}

void LeaderboardHandler::Debug_GetLeaderboards() { Debug_GenerateScores(); }

// Values fall by one per rank and meet the player's own: with the player at rank 4 and 100, rank 3
// gets 101 and rank 5 gets 99. Ranks here start at 0, though the names count from 1.
void LeaderboardHandler::Debug_GenerateScores() {
  if (!debug_PlayerScore) {
    Debug_ReportScore(static_cast<std::int64_t>(
        PlayerProfileHandler::GetPlayerProfile_FruitStats().GetLongestDistanceTravelled()));
  }
  const LeaderboardEntryData& player = *debug_PlayerScore;
  debug_LeaderboardEntries.clear();
  for (int i = 0; i < debug_LeaderboardEntryLength; ++i) {
    const auto rank = static_cast<float>(i);
    const LeaderboardEntryData rival{rank, fmt::format("Roller {}", i + 1),
                                     player.value + player.rank - rank};
    debug_LeaderboardEntries.push_back(rank == player.rank ? player : rival);
  }
}

LeaderboardEntryData LeaderboardHandler::Debug_GetPlayerLeaderboardEntry() {
  return debug_PlayerScore.value_or(LeaderboardEntryData{});
}

// Centres the range on startingRank and shifts it to stay inside the board. Of 20 rows, 5 around
// 10 are rows 8 to 12, and 5 around 19 are rows 15 to 19. Limiting count first keeps size - count
// from going negative; an empty board gives an empty result.
Entries LeaderboardHandler::Debug_GetRangeOfLeaderboardEntries(int startingRank, int count) {
  const int size = static_cast<int>(debug_LeaderboardEntries.size());
  count = std::clamp(count, 0, size);
  const auto first =
      debug_LeaderboardEntries.begin() + std::clamp(startingRank - count / 2, 0, size - count);
  return {first, first + count};
}

}  // namespace tg
