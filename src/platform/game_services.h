// The player's account: sign-in, leaderboards and achievements.
// Every answer comes later, on the main thread, at most once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tg {

class SignInService {
 public:
  virtual ~SignInService() = default;

  virtual void SignIn(std::function<void(bool succeeded)> answer) = 0;
  virtual void SignOut() = 0;
  virtual bool IsSignedIn() const = 0;
};

struct BoardScore {
  int rank = 0;
  std::string userId;
  std::int64_t value = 0;
};

struct UserProfile {
  std::string id;
  std::string displayName;
};

class LeaderboardService {
 public:
  virtual ~LeaderboardService() = default;

  virtual void ReportScore(const std::string& board, std::int64_t value,
                           std::function<void(bool accepted)> answer) = 0;
  virtual void LoadLocalUserScore(const std::string& board,
                                  std::function<void(std::optional<BoardScore>)> answer) = 0;
  // All-time scores of all players, in rank order; a failure answers with none.
  virtual void LoadScores(const std::string& board, int fromRank, int count,
                          std::function<void(std::vector<BoardScore>)> answer) = 0;
  virtual void LoadUsers(const std::vector<std::string>& ids,
                         std::function<void(std::vector<UserProfile>)> answer) = 0;
  virtual std::string GetLocalUserName() const = 0;
  // The platform's own screen.
  virtual void ShowLeaderboardUI() = 0;
};

class AchievementService {
 public:
  virtual ~AchievementService() = default;

  virtual void Unlock(const std::string& id) = 0;
  virtual void ReportProgress(const std::string& id, float percent) = 0;
  // The platform's own screen.
  virtual void ShowAchievementUI() = 0;
};

}  // namespace tg
