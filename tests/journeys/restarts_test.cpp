// Starts of the game on one device whose clock jumps back and forth, killed while saving and with a
// cloud that fails or falls silent: each start finds every change that an earlier one acknowledged.
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "support/game_process.h"
#include "support/temporary_folder.h"

namespace tg {
namespace {

constexpr const char* kAYearBack = "away -31536000";
constexpr const char* kAYearOn = "away 31536000";
// Long enough for the stand-in cloud to open the slot and take the write.
constexpr const char* kCloudWritten = "wait 2";
// Stands for the player's deleting the profile in the settings and taking up the new one.
constexpr const char* kDeleteTheProfile = "delete";
const std::initializer_list<std::string> kDeletion{
    "press Settings", "wait 0.5", "press DeleteSave", "wait 0.5",
    "press Confirm",  "boot",     "skip-tutorials"};

struct Start {
  const char* utc;
  std::vector<std::string> script;  // After boot. A `give scrap N` is acknowledged by its answer.
  bool isKilled = false;
  const char* cloudAtLoad = "ok";
  bool losesLocalSaves = false;  // As a fresh install does.
};

struct RestartCase {
  const char* name;
  std::vector<Start> starts;
};

void PrintTo(const RestartCase& test, std::ostream* stream) { *stream << test.name; }

// The scrap that the profile holds once the command is acknowledged.
int Acknowledge(const std::string& command, int scrap) {
  if (command == kDeleteTheProfile) return 0;
  if (command.starts_with("give scrap ")) return scrap + std::stoi(command.substr(11));
  return scrap;
}

void RemoveLocalSaves(const std::string& folder) {
  for (const std::string& file : ListFiles(folder)) {
    if (file.ends_with(".froot")) {
      ASSERT_TRUE(RemoveFile(folder + "/" + file));
    }
  }
}

const Start kPlayedAndSynced{"2031-01-31T12:00:00", {"give scrap 5", kCloudWritten}};

const RestartCase kCases[] = {
    {"AYearBackKilledBeforeTheCloudAnswers",
     {kPlayedAndSynced, {"2030-01-31T12:00:00", {"give scrap 28"}, true}}},
    {"AYearBackKilledWhileTheCloudTakesTheWrite",
     {kPlayedAndSynced, {"2030-01-31T12:00:00", {"give scrap 28", "wait 0.5"}, true}}},
    {"AYearBackWithTheCloudSilent",
     {kPlayedAndSynced,
      {"2030-01-31T12:00:00", {"service cloud silent", "give scrap 28", kCloudWritten}}}},
    {"AYearBackWithTheCloudFailing",
     {kPlayedAndSynced,
      {"2030-01-31T12:00:00", {"service cloud fail", "give scrap 28", kCloudWritten}, true}}},
    {"AMinuteBackKilled", {kPlayedAndSynced, {"2031-01-31T11:59:00", {"give scrap 28"}, true}}},
    {"ADayBackWhileTheCloudIsSilentAtLoad",
     {kPlayedAndSynced, {"2031-01-30T12:00:00", {"give scrap 28"}, true, "silent"}}},
    {"BackAndForthInOneSession",
     {kPlayedAndSynced,
      {"2031-01-31T12:10:00",
       {"service cloud silent", kAYearBack, "give scrap 7", kAYearOn, "give scrap 11"},
       true}}},
    {"BackThenSyncedThenBackAgain",
     {kPlayedAndSynced,
      {"2030-01-31T12:00:00", {"give scrap 7", kCloudWritten, kAYearBack, "give scrap 11"}, true},
      {"2029-06-01T12:00:00", {"give scrap 13"}, true}}},
    {"ForwardAYearThenBackToTheTruth",
     {{"2032-01-31T12:00:00", {"give scrap 5", kCloudWritten}},
      {"2031-01-31T12:00:00", {"give scrap 28"}, true}}},
    {"AFreshInstallLoadsTheCloudAndPlaysOnWithTheClockBack",
     {kPlayedAndSynced,
      {"2030-01-31T12:00:00", {"give scrap 28"}, true, "ok", true},
      {"2030-01-31T12:05:00", {"give scrap 3", kCloudWritten}},
      {"2030-01-31T12:06:00", {}, false, "ok", true}}},
    {"KilledTwiceWhileTheCloudStaysUnanswered",
     {kPlayedAndSynced,
      {"2030-01-31T12:00:00",
       {"service cloud silent", "give scrap 7", "wait 40", "give scrap 11"},
       true},
      {"2030-01-31T11:00:00", {"give scrap 13"}, true}}},
    {"ADeletedProfileThatTheSilentCloudKeepsStaysDeleted",
     {kPlayedAndSynced,
      {"2030-01-31T12:00:00", {"service cloud silent", kDeleteTheProfile, "give scrap 28"}, true}}},
};

class RestartTest : public testing::TestWithParam<RestartCase> {};

TEST_P(RestartTest, NoAcknowledgedChangeIsLost) {
  TemporaryFolder data;
  int acknowledged = 0;
  bool isFirstStart = true;
  for (const Start& start : GetParam().starts) {
    if (start.losesLocalSaves) RemoveLocalSaves(data.Path());
    GameProcess game(data.Path(), {"--utc", start.utc});
    game.Do(std::string("service cloud ") + start.cloudAtLoad);
    game.Do("boot");
    if (std::exchange(isFirstStart, false)) game.Do("skip-tutorials");
    EXPECT_EQ(game.Do("state")["scrap"], acknowledged) << "at the start at " << start.utc;
    game.Play({"service cloud ok"});
    for (const std::string& command : start.script) {
      if (command == kDeleteTheProfile) {
        game.Play(kDeletion);
      } else {
        game.Do(command);
      }
      acknowledged = Acknowledge(command, acknowledged);
    }
    if (start.isKilled) game.Kill();
  }
  GameProcess game(data.Path(), {"--utc", "2031-02-01T12:00:00"});
  game.Do("boot");
  EXPECT_EQ(game.Do("state")["scrap"], acknowledged);
}

INSTANTIATE_TEST_SUITE_P(Clocks, RestartTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tg
