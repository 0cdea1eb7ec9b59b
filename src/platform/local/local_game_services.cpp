// An account that exists only on this device, with a board of practice rivals and achievements.
#include <fmt/core.h>

#include <algorithm>

#include "engine/text/localization.h"
#include "platform/game_services.h"
#include "platform/local/local_dialogs.h"
#include "platform/local/local_support.h"

namespace tg {
namespace {

constexpr const char* kScoreRecord = "leaderboard.txt";
constexpr const char* kAchievementRecord = "achievements.txt";
constexpr const char* kPlayerId = "local-player";
constexpr const char* kShownBoard = "LongestRoll";
constexpr float kComplete = 100;

struct Rival {
  const char* name;
  int metres;
};

constexpr Rival kRivals[] = {
    {"Boulder Bot", 24000}, {"Comet Bot", 19500},  {"Turbo Bot", 16200},  {"Zest Bot", 13400},
    {"Rind Bot", 11300},    {"Nectar Bot", 9600},  {"Tumble Bot", 8200},  {"Pulp Bot", 7100},
    {"Jam Bot", 6150},      {"Sorbet Bot", 5300},  {"Cider Bot", 4600},   {"Peel Bot", 4000},
    {"Smoothie Bot", 3500}, {"Crumble Bot", 3050}, {"Blossom Bot", 2650}, {"Tart Bot", 2300},
    {"Juice Bot", 2000},    {"Twig Bot", 1720},    {"Jelly Bot", 1470},   {"Acorn Bot", 1240},
    {"Sprout Bot", 1030},   {"Puddle Bot", 840},   {"Pebble Bot", 660},   {"Snail Bot", 490},
    {"Seed Bot", 330},      {"Pip Bot", 180},
};

constexpr const char* kAchievementIds[] = {
    "FirstDollar",      "UpgradeCannon", "FirstLegendary",    "PlantTieredTree",  "BuildTractor",
    "SocialMediaShare", "WatchCredits",  "BailOutAirborne",   "FlyInUFO",         "RollCow",
    "DieAtMarket",      "FiftyFruit",    "OneBillionDollars", "OneMillionMeters", "UltimateTree",
};

// Best first. A rival's id is its name.
std::vector<BoardScore> RankedScores(const std::string& board) {
  std::vector<BoardScore> scores;
  for (const Rival& rival : kRivals) scores.push_back({0, rival.name, rival.metres});
  const LocalRecord best = ReadLocalRecord(kScoreRecord);
  if (best.contains(board)) {
    scores.push_back({0, kPlayerId, static_cast<std::int64_t>(best.at(board))});
  }
  std::ranges::stable_sort(scores, std::greater(), &BoardScore::value);
  int rank = 0;
  for (BoardScore& score : scores) score.rank = ++rank;
  return scores;
}

void ShowList(const char* titleTerm, const char* noteTerm, std::vector<LocalDialogRow> rows) {
  ShowLocalDialog({.title = Localization::GetTranslation(titleTerm),
                   .rows = std::move(rows),
                   .buttons = {{"Close", Localization::GetTranslation("Local/Close")}},
                   .footnote = Localization::GetTranslation(noteTerm)});
}

class LocalSignIn : public SignInService {
 public:
  void SignIn(std::function<void(bool)> answer) override {
    AnswerLater(LocalModes().signIn, [this, answer](bool ok) {
      isSignedIn = ok;
      answer(ok);
    });
  }
  void SignOut() override { isSignedIn = false; }
  bool IsSignedIn() const override { return isSignedIn; }

 private:
  bool isSignedIn = false;
};

class LocalLeaderboard : public LeaderboardService {
 public:
  void ReportScore(const std::string& board, std::int64_t value,
                   std::function<void(bool)> answer) override {
    if (LocalModes().leaderboard == ServiceMode::Ok) {
      LocalRecord best = ReadLocalRecord(kScoreRecord);
      best[board] = std::max(best[board], static_cast<double>(value));
      WriteLocalRecord(kScoreRecord, best);
    }
    AnswerLater(LocalModes().leaderboard, std::move(answer));
  }

  void LoadLocalUserScore(const std::string& board,
                          std::function<void(std::optional<BoardScore>)> answer) override {
    AnswerLater(LocalModes().leaderboard, [board, answer](bool ok) {
      const std::vector<BoardScore> scores = RankedScores(board);
      const auto own = std::ranges::find(scores, kPlayerId, &BoardScore::userId);
      answer(ok && own != scores.end() ? std::optional(*own) : std::nullopt);
    });
  }

  void LoadScores(const std::string& board, int fromRank, int count,
                  std::function<void(std::vector<BoardScore>)> answer) override {
    AnswerLater(LocalModes().leaderboard, [=](bool ok) {
      std::vector<BoardScore> scores = RankedScores(board);
      std::erase_if(scores, [&](const BoardScore& score) {
        return !ok || score.rank < fromRank || score.rank >= fromRank + count;
      });
      answer(scores);
    });
  }

  void LoadUsers(const std::vector<std::string>& ids,
                 std::function<void(std::vector<UserProfile>)> answer) override {
    AnswerLater(LocalModes().leaderboard, [this, ids, answer](bool ok) {
      std::vector<UserProfile> users;
      for (const std::string& id : ids) users.push_back({id, NameOf(id)});
      answer(ok ? users : std::vector<UserProfile>{});
    });
  }

  std::string GetLocalUserName() const override {
    return Localization::GetTranslation("Local/PlayerName");
  }

  void ShowLeaderboardUI() override {
    std::vector<LocalDialogRow> rows;
    for (const BoardScore& score : RankedScores(kShownBoard)) {
      rows.push_back({.title = fmt::format("{}. {}", score.rank, NameOf(score.userId)),
                      .detail = "",
                      .value = fmt::format("{} m", score.value),
                      .progress = score.userId == kPlayerId ? 1.f : 0.f});
    }
    ShowList("Local/LeaderboardTitle", "Local/LeaderboardNote", std::move(rows));
  }

 private:
  std::string NameOf(const std::string& id) const {
    return id == kPlayerId ? GetLocalUserName() : id;
  }
};

class LocalAchievements : public AchievementService {
 public:
  void Unlock(const std::string& id) override { ReportProgress(id, kComplete); }

  void ReportProgress(const std::string& id, float percent) override {
    LocalRecord progress = ReadLocalRecord(kAchievementRecord);
    if (progress[id] >= std::min(percent, kComplete)) return;
    progress[id] = std::min(percent, kComplete);
    WriteLocalRecord(kAchievementRecord, progress);
    if (percent >= kComplete) ShowLocalToast("<sprite name=\"trophy\"> " + TitleOf(id));
  }

  void ShowAchievementUI() override {
    LocalRecord progress = ReadLocalRecord(kAchievementRecord);
    std::vector<LocalDialogRow> rows;
    for (const std::string id : kAchievementIds) {
      const auto percent = static_cast<float>(progress[id]);
      rows.push_back({TitleOf(id), Localization::GetTranslation("Achievements/" + id + "_Desc"),
                      fmt::format("{}%", static_cast<int>(percent)), percent / kComplete});
    }
    ShowList("Local/AchievementsTitle", "Local/AchievementsNote", std::move(rows));
  }

 private:
  static std::string TitleOf(const std::string& id) {
    return Localization::GetTranslation("Achievements/" + id);
  }
};

}  // namespace

void AddLocalGameServices(PlatformServices& services) {
  services.signIn = std::make_shared<LocalSignIn>();
  services.leaderboard = std::make_shared<LocalLeaderboard>();
  services.achievements = std::make_shared<LocalAchievements>();
}

}  // namespace tg
