// Starts of the game on one device whose clock jumps back and forth, killed while saving and with a
// cloud that fails or falls silent: each start finds every change that an earlier one acknowledged.
// A fresh install that could not hear the cloud gives the cloud's progress back once it is heard.
#include <gmock/gmock.h>

#include <optional>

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

// A new profile begun while the cloud is unheard makes no cloud write, and at the first start that
// hears the cloud it gives way to the cloud's copy unless it has made more saves.
struct UnheardStart {
  const char* cloudAtLoad;
  bool losesLocalSaves;
  std::vector<std::string> script;  // After boot, with the cloud answering again.
  bool isKilled;
  int scrapAtStart;
  std::optional<int> cloudScrapAtEnd;  // None for an empty slot. Not looked at after a kill.
};

struct UnheardCase {
  const char* name;
  std::vector<UnheardStart> starts;
};

void PrintTo(const UnheardCase& test, std::ostream* stream) { *stream << test.name; }

std::vector<std::string> Concatenated(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// One scrap a save, so that `count` scrap take at least as many saves.
std::vector<std::string> ScrapOneByOne(int count) {
  return std::vector<std::string>(count, "give scrap 1");
}

// Months of play, as far as the count of saves goes: far more than a start or two of a new
// profile make, quits included.
const UnheardStart kMonthsInTheCloud{
    "ok",  false, Concatenated({{"skip-tutorials"}, ScrapOneByOne(40), {kCloudWritten}}),
    false, 0,     40};
// A cloud write asked for while the cloud was silent at load is given up after half a minute, so
// the saves after it would reach the cloud.
constexpr const char* kPastALostWrite = "wait 31";
const std::vector<std::string> kNewProfileAfterAReinstall{"skip-tutorials", kPastALostWrite,
                                                          "give scrap 28", kCloudWritten};

const UnheardCase kUnheardCases[] = {
    {"AReinstallWhoseCloudWasSilentGetsTheCloudsProgressBack",
     {kMonthsInTheCloud,
      {"silent", true, kNewProfileAfterAReinstall, false, 0, 40},
      {"ok", false, {"give scrap 2", kCloudWritten}, false, 40, 42},
      {"ok", true, {}, false, 42, 42}}},
    {"AReinstallKilledBeforeTheCloudIsHeard",
     {kMonthsInTheCloud,
      {"silent", true, kNewProfileAfterAReinstall, true, 0},
      {"ok", false, {}, false, 40, 40}}},
    {"KilledAfterTheCloudsCopyCameBackBeforeItWasSaved",
     {kMonthsInTheCloud,
      {"silent", true, kNewProfileAfterAReinstall, false, 0, 40},
      {"ok", false, {}, true, 40},
      {"ok", false, {}, false, 40, 40}}},
    {"KilledWhileTheFirstCloudWriteAfterTheCloudWasHeardIsUnderWay",
     {kMonthsInTheCloud,
      {"silent", true, kNewProfileAfterAReinstall, false, 0, 40},
      {"ok", false, {"give scrap 2", "wait 0.5"}, true, 40},
      {"ok", false, {"give scrap 1", kCloudWritten}, false, 42, 43}}},
    {"TheCloudSilentAgainKeepsTheReinstallsProfileUntilItIsHeard",
     {kMonthsInTheCloud,
      {"silent", true, kNewProfileAfterAReinstall, false, 0, 40},
      {"silent", false, {"give scrap 3", kCloudWritten}, false, 28, 40},
      {"ok", false, {}, false, 40, 40}}},
    {"AReinstallThatPlaysOnLongerThanTheCloudsCopyIsKept",
     {{"ok", false, {"skip-tutorials", "give scrap 5", kCloudWritten}, false, 0, 5},
      {"silent", true,
       Concatenated({{"skip-tutorials", kPastALostWrite}, ScrapOneByOne(40), {kCloudWritten}}),
       false, 0, 5},
      {"ok", false, {"give scrap 2", kCloudWritten}, false, 40, 42}}},
    {"AFirstPlayerWhoseCloudWasSilentSavesToItOnceItIsHeard",
     {{"silent",
       false,
       {"skip-tutorials", kPastALostWrite, "give scrap 5", kCloudWritten},
       false,
       0,
       std::nullopt},
      {"ok", false, {"give scrap 2", kCloudWritten}, false, 5, 7},
      {"ok", true, {}, false, 7, 7}}},
    {"AFirstPlayerKilledAfterTheCloudWasHeardBeforeItWasSaved",
     {{"silent",
       false,
       {"skip-tutorials", kPastALostWrite, "give scrap 5", kCloudWritten},
       false,
       0,
       std::nullopt},
      {"ok", false, {}, true, 5},
      {"ok", false, {"give scrap 2", kCloudWritten}, false, 5, 7}}},
};

class UnheardCloudTest : public testing::TestWithParam<UnheardCase> {};

TEST_P(UnheardCloudTest, TheCloudsProgressIsNeverReplacedUnseen) {
  TemporaryFolder data;
  int minute = 0;
  for (const UnheardStart& start : GetParam().starts) {
    if (start.losesLocalSaves) RemoveLocalSaves(data.Path());
    // Each start later than the last, so that a new profile is always the later by date.
    const std::string utc = fmt::format("2031-01-31T12:{:02}:00", minute);
    minute += 10;
    GameProcess game(data.Path(), {"--utc", utc});
    game.Do(std::string("service cloud ") + start.cloudAtLoad);
    game.Do("boot");
    EXPECT_EQ(game.Do("state")["scrap"], start.scrapAtStart) << "at the start at " << utc;
    game.Do("service cloud ok");
    for (const std::string& command : start.script) game.Do(command);
    if (start.isKilled) {
      game.Kill();
      continue;
    }
    const Json cloud = game.Do("saves")["cloud"];
    if (start.cloudScrapAtEnd) {
      EXPECT_EQ(cloud["scrap"], *start.cloudScrapAtEnd) << "at the end of the start at " << utc;
    } else {
      EXPECT_TRUE(cloud.is_null()) << "at the end of the start at " << utc;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Reinstalls, UnheardCloudTest, testing::ValuesIn(kUnheardCases),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tg
