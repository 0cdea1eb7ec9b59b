/*
 * Checks that a player's progress survives damaged files, a full disk, sudden death of the program
 * and a cloud that is late, wrong or silent. A change of currency triggers a save, which writes a
 * file and, when signed in, the cloud slot; Load() reads back whichever copy wins. Scrap serves as
 * the marker that tells the copies apart. The cloud tests swap in fakes that answer through the
 * main thread, so frames have to run before the result of a save can be seen there.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "engine/base/main_thread.h"
#include "engine/base/random.h"
#include "game/core/game_settings.h"
#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/file_handler.h"
#include "game/profile/saving/saving_handler.h"
#include "platform/game_services.h"
#include "platform/platform.h"
#include "platform/saved_games.h"
#include "platform/system_dialogs.h"
#include "support/engine_test.h"
#include "support/late_game_profile.h"

namespace tg {
namespace {

using namespace testing;

class Saving : public EngineTest {
 protected:
  Saving() { PlayerProfileHandler::InitializePlayerProfile(); }

  // The loader answers through a callback, perhaps frames later, so this waits a little longer
  // than the loader's own limit for the cloud. It returns null if no answer comes even then.
  static std::unique_ptr<PlayerProfile> Load() {
    std::unique_ptr<PlayerProfile> loaded;
    SavingHandler::LoadPlayerProfile([&](auto profile) { loaded = std::move(profile); });
    Playtest::WaitUntil([&] { return loaded != nullptr; }, SavingHandler::kCloudLoadTimeLimit + 1);
    return loaded;
  }
  static void EarnOneScrap() { PlayerProfileHandler::ChangePlayerProfile_Scrap(1); }
  // Starts from an untouched profile, so apart from the two values set here the copy holds
  // defaults. The default version is the one the loader accepts.
  static SaveChunk CopyWithScrap(int scrap, const char* version = "00005") {
    SaveChunk chunk = PlayerProfile().GetSavableChunk();
    chunk.UpdateData("scrap", scrap);
    chunk.UpdateData("saveVersion", version);
    return chunk;
  }
  // Leaves out whatever else lies in the data folder, so that counts cover saves only.
  std::vector<std::string> Files() const {
    std::vector<std::string> names = ListFiles(dataFolder.Path());
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("TG_Save"); });
    return names;
  }
};

TEST_F(Saving, ALateGameProfileComesBackWhole) {
  MakeLateGameProfile();
  const auto loaded = Load();
  EXPECT_TRUE(loaded->GetSavableChunk() ==
              PlayerProfileHandler::GetPlayerProfile().GetSavableChunk());
  EXPECT_EQ(loaded->GetTreesList().size(), 6u);
  EXPECT_EQ(loaded->GetChallengeProfile().GetProgress(FruitTypes::Festive).GetProgress(1), 0.3f);
}

TEST_F(Saving, TheNewestOfTwoFilesWinsWhateverTheClockDoes) {
  EarnOneScrap();
  EXPECT_THAT(Files(), ElementsAre("TG_Save135405648000000000.froot"));  // 31 January 2030, noon.
  for (int scrap = 2; scrap < 6; ++scrap) {
    // From here the clock is a day behind the earlier saves. If the clock alone decided which file
    // is newest, the next load would return 3 instead of 4. Two files are kept throughout.
    if (scrap == 4) Time::Skip(-86400);
    EarnOneScrap();
    EXPECT_EQ(Load()->GetScrap(), scrap);
    EXPECT_THAT(Files(), SizeIs(2));
  }
}

TEST_F(Saving, FallsBackPastBadFilesAndDeletesOnlyTheDamagedOne) {
  EarnOneScrap();
  const std::string damaged = FileHandler::GetGameSaveFilePath();
  // The first 500 bytes of a good save make a file that breaks off in the middle. Each path is
  // asked for after the previous file exists, so the bad files all count as newer than the good
  // one.
  WriteFileAtomically(damaged, ReadFile(*FileHandler::GetLoadFilePath())->substr(0, 500));
  const std::string foreign = FileHandler::GetGameSaveFilePath();
  // The length is given because the bytes contain zeros, at which a plain literal would be cut
  // off.
  WriteFileAtomically(foreign,
                      {"\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0\2hi\x0B", 26});
  const std::string unopenable = FileHandler::GetGameSaveFilePath();
  // A link to a place that does not exist has a proper save name but cannot be opened.
  ASSERT_EQ(symlink("/nowhere/at/all", unopenable.c_str()), 0);

  EXPECT_EQ(Load()->GetScrap(), 1);
  EXPECT_FALSE(FileExists(damaged));
  // One of the four files is deleted. The foreign one and the one that cannot be opened are passed
  // over but stay.
  EXPECT_THAT(Files(), SizeIs(3));
}

TEST_F(Saving, IgnoresCopiesOfAnotherVersionOrWithAnAbsurdOrchard) {
  // One copy has an older version, the other two have a number of tree slots that is negative or
  // far too large to allocate.
  std::vector<SaveChunk> copies{CopyWithScrap(9, "00004"), CopyWithScrap(9), CopyWithScrap(9)};
  copies[1].UpdateData("treeSlotsLength", -1);
  copies[2].UpdateData("treeSlotsLength", INT_MAX);
  for (const SaveChunk& copy : copies) {
    // Alone, the bad copy must lead to a fresh profile with no scrap. Then a good copy is stored
    // and the bad one again after it, so the loader meets the bad one first and has to go back to
    // the older.
    FileHandler::DeleteSaveFile();
    FileHandler::SaveChunkToFile(copy);
    EXPECT_EQ(Load()->GetScrap(), 0);
    FileHandler::SaveChunkToFile(CopyWithScrap(4));
    FileHandler::SaveChunkToFile(copy);
    EXPECT_EQ(Load()->GetScrap(), 4) << "the older, sound file";
  }
}

TEST_F(Saving, AnIndependentReaderParsesALateGameSave) {
  MakeLateGameProfile();
  // The program lies in build/<preset>.
  const std::string command =
      fmt::format("python3 -B '{}/../../tests/save_format/check_save.py' '{}'", ProgramFolder(),
                  *FileHandler::GetLoadFilePath());
  EXPECT_EQ(std::system(command.c_str()), 0);
}

// Changes one random byte in about a tenth of the values that have bytes, at every depth. Labels
// and lengths stay as they were, so the stream remains well formed and only the meaning of the
// values suffers.
void ScrambleValues(SaveChunk& chunk) {
  for (SaveChunk::Nested& nested : chunk.chunkEntries) ScrambleValues(nested.chunk);
  if (!chunk.saveDataEntries) return;
  for (std::vector<SaveData>& list : *chunk.saveDataEntries) {
    for (SaveData& entry : list) {
      if (entry.data.empty() || Random().Value() > 0.1f) continue;
      entry.data[Random().Range(0, static_cast<int>(entry.data.size()))] = Random().Range(0, 256);
    }
  }
}

TEST_F(Saving, ASoundStreamOfScrambledValuesStillGivesAProfileThatCanBeUsed) {
  MakeLateGameProfile();
  const SaveChunk sound = PlayerProfileHandler::GetPlayerProfile().GetSavableChunk();
  int accepted = 0;
  for (int round = 0; round < 500; ++round) {
    SaveChunk scrambled = sound;
    ScrambleValues(scrambled);
    PlayerProfile profile;
    // Refusing a scrambled copy is allowed. One that is accepted must answer calls, keep its
    // starting distance from going negative, and load again from its own saved form.
    if (!profile.LoadFromChunk(scrambled)) continue;
    ++accepted;
    profile.GetOrchardFullGrowthTime();
    EXPECT_GE(profile.GetPersistantDistanceProfile().GetCurrentStartingDistance(), 0);
    ASSERT_TRUE(PlayerProfile().LoadFromChunk(profile.GetSavableChunk()));
  }
  // Without this a loader that refused everything would pass.
  EXPECT_GT(accepted, 250);
}

struct MockAlerts : AlertService {
  MOCK_METHOD(void, Alert, (const std::string&, const std::string&, const std::string&));
  MOCK_METHOD(void, Toast, (const std::string&));
};

TEST_F(Saving, AFullDiskAlertsThePlayerAndLeavesEarlierSavesWhole) {
  EarnOneScrap();
  EarnOneScrap();
  const std::vector<std::string> before = Files();
  const auto alerts = std::make_shared<MockAlerts>();
  EXPECT_CALL(*alerts, Alert("Your progress could not be saved", "File too large", _));
  const auto realAlerts = std::exchange(Platform().alerts, alerts);

  // Going over the file size limit normally ends the process with this signal. When it is ignored,
  // the write fails instead with the error "File too large", as it would with a disk problem.
  signal(SIGXFSZ, SIG_IGN);
  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Lowers only the soft limit, to 1000 bytes. The hard limit keeps its value, so the old soft
  // limit can be set again afterwards.
  const rlimit full{1000, roomy.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  EarnOneScrap();
  setrlimit(RLIMIT_FSIZE, &roomy);
  Platform().alerts = realAlerts;

  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Error saving")));
  // The failed save neither removes an old file nor leaves a part of a new one, so the load
  // returns 2, the last amount that reached the disk.
  EXPECT_EQ(Files(), before);
  EXPECT_EQ(Load()->GetScrap(), 2);
}

// Saves without end, and writes a byte to the pipe after each completed save.
[[noreturn]] void SaveForever(int pipe) {
  do {
    PlayerProfileHandler::ChangePlayerProfile_Scrap(1);
  } while (write(pipe, "+", 1) == 1);
  // Leaves without running the exit handlers that the fork copied from the parent.
  _exit(1);
}

TEST_F(Saving, AKillAtAnyMomentLeavesTheLastSaveOrTheOneUnderWay) {
  MakeLateGameProfile();
  for (int round = 0; round < 100; ++round) {
    int completed = PlayerProfileHandler::GetPlayerProfile_Scrap();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) SaveForever(ends[1]);
    // The parent has to close its own copy of the writing end, or the last loop of reads would
    // wait for ever instead of seeing the end of the pipe.
    close(ends[1]);
    char mark;
    // Blocks until the first save is complete, so that the kill falls somewhere in the running
    // cycle of saves and not in the start of the child.
    completed += read(ends[0], &mark, 1);
    usleep(Random().Range(0, 5000));
    kill(saver, SIGKILL);
    // Once the child is reaped nothing more can enter the pipe, so the bytes still in it give the
    // full number of completed saves.
    waitpid(saver, nullptr, 0);
    while (read(ends[0], &mark, 1) == 1) ++completed;
    close(ends[0]);

    PlayerProfileHandler::PlayerProfileLoaded(Load());
    // One more than counted is right too: the kill may fall after a save has reached its place but
    // before its byte was written.
    ASSERT_THAT(PlayerProfileHandler::GetPlayerProfile_Scrap(), AnyOf(completed, completed + 1));
    // Every save file must carry its final ending, so an interrupted write leaves no file under
    // another one.
    ASSERT_THAT(Files(), Each(EndsWith(".froot")));
  }
  EXPECT_THAT(Logged(), Not(Contains(HasSubstr("exception caught"))));
}

struct SignedIn : SignInService {
  void SignIn(std::function<void(bool)>) override {}
  void SignOut() override {}
  bool IsSignedIn() const override { return signedIn; }

  bool signedIn = true;
};

// Stands in for the cloud with one slot kept in memory. A test sets an error text to make a step
// fail, or silent to drop the answers altogether. Answers are posted and never given inside the
// call, and they read the members only when they run, so a change made in between shows in the
// answer.
struct FakeCloud : SavedGamesService {
  void FetchAll(ListAnswer answer) override {
    Later([=, this] {
      answer(isListEmpty ? std::vector<SavedGameHandle>{} : std::vector{slot}, listError);
    });
  }
  void Open(const std::string&, OpenAnswer answer) override {
    // Counts before the answer is posted, so attempts that fail or are never answered count as
    // well.
    ++openings;
    Later([=, this] { answer(slot, openError); });
  }
  void Read(SavedGameHandle, ReadAnswer answer) override {
    Later([=, this] { answer(slot, data, readError); });
  }
  void Write(SavedGameHandle, Bytes bytes, SavedGameInfoUpdate update,
             WriteAnswer answer) override {
    data = bytes;
    info = update;
    // Empties the hook before calling it, so it fires for one write only. The new data is already
    // in place at that point, but the write is not yet answered.
    if (const auto save = std::exchange(saveDuringWrite, {})) save();
    Later([=, this] { answer(writeError); });
  }
  void Delete(SavedGameHandle) override { data.clear(); }
  void Later(std::function<void()> answer) {
    if (!silent) MainThread::Post(answer);
  }

  SavedGameHandle slot = std::make_shared<SavedGame>(SavedGame{"Tumblegrove_Save", true, 100});
  Bytes data;
  SavedGameInfoUpdate info;
  std::string listError, openError, readError, writeError;
  std::function<void()> saveDuringWrite;
  bool isListEmpty = false;
  bool silent = false;
  int openings = 0;
};

class CloudSaving : public Saving {
 protected:
  CloudSaving() {
    Platform().signIn = signIn;
    Platform().savedGames = cloud;
  }

  std::shared_ptr<SignedIn> signIn = std::make_shared<SignedIn>();
  std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
};

// At the same second the local copy wins; one second later the cloud does. The settings travel
// inside a copy, so vibration is off while the cloud's bytes are made and on again before the
// load, and its value afterwards tells whose settings were taken.
TEST_F(CloudSaving, TheCloudCopyAndItsSettingsWinOnlyWhenStrictlyLater) {
  FileHandler::SaveChunkToFile(CopyWithScrap(1));
  for (bool later : {false, true}) {
    if (later) Time::Skip(1);
    GameSettings::SetVibrateStatus(false);
    cloud->data = FileHandler::GetBytesFromSaveChunk(CopyWithScrap(2));
    GameSettings::SetVibrateStatus(true);
    EXPECT_EQ(Load()->GetScrap(), later ? 2 : 1);
    EXPECT_EQ(GameSettings::GetVibrateStatus(), !later);
  }
}

// A copy as some game stored it; one without `latest` comes from before the save stamp.
struct StoredCopy {
  const char* lastSave;
  const char* latest = nullptr;
  int saves = 0;
  // Set for a profile begun without word from the cloud. Its dates then prove nothing against the
  // cloud's copy, so only the number of saves counts: 301 beats 300 in spite of an earlier date,
  // while 300 against 300, or against an unknown count, lets the cloud win.
  bool isCloudUnheard = false;
};

struct Arbitration {
  const char* name;
  StoredCopy local, cloud;
  bool cloudWins;
};

// Builds a copy whose dates and count are given outright instead of being taken from the clock.
// The scrap says later which copy was loaded.
SaveChunk Stored(const StoredCopy& copy, int scrap) {
  SaveChunk chunk = PlayerProfile().GetSavableChunk();
  chunk.UpdateData("scrap", scrap);
  chunk.UpdateData("saveVersion", "00005");
  chunk.UpdateData("lastSaveDate", copy.lastSave);
  if (copy.latest) {
    chunk.UpdateData("saveCount", copy.saves);
    chunk.UpdateData("latestSaveDate", copy.latest);
    if (copy.isCloudUnheard) chunk.UpdateData("cloudUnheard", 1);
    return chunk;
  }
  // A fresh chunk already carries the stamp, so for an older copy its two values have to be taken
  // out again.
  for (std::vector<SaveData>& list : *chunk.saveDataEntries) {
    std::erase_if(list, [](const SaveData& entry) {
      return entry.label == "saveCount" || entry.label == "latestSaveDate";
    });
  }
  return chunk;
}

constexpr const char* kNoon = "1/31/2030 12:00:00 PM";
constexpr const char* kOneSecondLater = "1/31/2030 12:00:01 PM";
constexpr const char* kAYearEarlier = "1/31/2029 12:00:00 PM";
constexpr const char* kAYearLater = "1/31/2031 12:00:00 PM";

// Between stamped copies the latest date ever seen decides, and the number of saves breaks a tie.
// A clock set back a year leaves that date at noon in both copies, so 12 saves beat 10. With true
// clocks the later date wins even with 20 saves against 90. Copies without a stamp go by the date
// of the last save, and a full tie goes to the local copy.
TEST_F(CloudSaving, TheCopyThatHoldsTheLaterPlayWinsWhateverTheClockDid) {
  const Arbitration cases[] = {
      {"copies from before the stamp: a later cloud", {kNoon}, {kOneSecondLater}, true},
      {"copies from before the stamp: the same date", {kNoon}, {kNoon}, false},
      {"copies from before the stamp: an earlier cloud", {kOneSecondLater}, {kNoon}, false},
      {"true clocks on two devices: the later date over more saves",
       {kNoon, kNoon, 90},
       {kOneSecondLater, kOneSecondLater, 20},
       true},
      {"a year back after the cloud's copy", {kAYearEarlier, kNoon, 12}, {kNoon, kNoon, 10}, false},
      {"a year back, and the cloud took the last save",
       {kAYearEarlier, kNoon, 12},
       {kAYearEarlier, kNoon, 13},
       true},
      {"a year forward, then back to the truth",
       {kNoon, kAYearLater, 12},
       {kAYearLater, kAYearLater, 10},
       false},
      {"the first save of this game, with the clock back from the cloud's copy",
       {kAYearEarlier, kNoon, 1},
       {kNoon},
       false},
      {"dates that are no dates", {"soon", "soon", 3}, {"later", "later", 2}, false},
      {"a new profile begun unheard, later by date than the cloud's longer line",
       {kAYearLater, kAYearLater, 12, true},
       {kNoon, kNoon, 300},
       true},
      {"a new profile begun unheard, with as many saves as the cloud's",
       {kAYearLater, kAYearLater, 300, true},
       {kNoon, kNoon, 300},
       true},
      {"a new profile begun unheard, with one save more than the cloud's",
       {kNoon, kNoon, 301, true},
       {kAYearLater, kAYearLater, 300},
       false},
      {"a new profile begun unheard, and a cloud copy of no known count",
       {kAYearLater, kAYearLater, 300, true},
       {kNoon},
       true},
  };
  for (const Arbitration& test : cases) {
    FileHandler::DeleteSaveFile();
    FileHandler::SaveChunkToFile(Stored(test.local, 1));
    cloud->data = FileHandler::GetBytesFromSaveChunk(Stored(test.cloud, 2));
    EXPECT_EQ(Load()->GetScrap(), test.cloudWins ? 2 : 1) << test.name;
  }
}

// A new profile while the cloud is unheard may stand beside the player's progress in the cloud, so
// it neither writes nor deletes the cloud's copy until a load hears the cloud.
TEST_F(CloudSaving, AProfileThatNeverHeardTheCloudLeavesItsCopyAloneUntilALoadHearsIt) {
  const StoredCopy marked{kNoon, kNoon, 3, true};
  const StoredCopy fromBeforeTheStamp{kNoon};
  // One way for a load to end: how the cloud behaves, which file lies on the disk, and whether the
  // profile should carry the mark afterwards.
  struct LoadEnding {
    const char* name;
    std::function<void(FakeCloud&, SignedIn&)> answer;
    const StoredCopy* local;
    bool isMarked;
  };
  // Silence and errors leave a new profile marked, because the cloud may hold progress nobody has
  // seen. An empty list, an empty slot or unusable bytes are answers, so they leave no mark and
  // even clear an old one. Being signed out sets none, and neither does a local copy from before
  // the mark existed.
  const LoadEnding cases[] = {
      {"no answer in time", [](FakeCloud& cloud, SignedIn&) { cloud.silent = true; }, nullptr,
       true},
      {"an error while listing", [](FakeCloud& cloud, SignedIn&) { cloud.listError = "offline"; },
       nullptr, true},
      {"an error while opening", [](FakeCloud& cloud, SignedIn&) { cloud.openError = "offline"; },
       nullptr, true},
      {"a slot that does not open", [](FakeCloud& cloud, SignedIn&) { cloud.slot->isOpen = false; },
       nullptr, true},
      {"an error while reading", [](FakeCloud& cloud, SignedIn&) { cloud.readError = "offline"; },
       nullptr, true},
      {"a marked copy, and no answer again",
       [](FakeCloud& cloud, SignedIn&) { cloud.silent = true; }, &marked, true},
      {"a copy from before the mark, and no answer",
       [](FakeCloud& cloud, SignedIn&) { cloud.silent = true; }, &fromBeforeTheStamp, false},
      {"signed out", [](FakeCloud&, SignedIn& signIn) { signIn.signedIn = false; }, nullptr, false},
      {"a list with no saves", [](FakeCloud& cloud, SignedIn&) { cloud.isListEmpty = true; },
       nullptr, false},
      {"an empty slot", [](FakeCloud&, SignedIn&) {}, nullptr, false},
      {"bytes that are no profile",
       [](FakeCloud& cloud, SignedIn&) {
         cloud.data = {'n', 'o', 'p', 'e'};
       },
       nullptr, false},
      {"a marked copy, and an empty slot", [](FakeCloud&, SignedIn&) {}, &marked, false},
  };
  for (const LoadEnding& test : cases) {
    FileHandler::DeleteSaveFile();
    if (test.local) FileHandler::SaveChunkToFile(Stored(*test.local, 1));
    cloud = std::make_shared<FakeCloud>();
    Platform().savedGames = cloud;
    test.answer(*cloud, *signIn);
    PlayerProfileHandler::PlayerProfileLoaded(Load());

    // Replaces the cloud only after the load has ended, with a healthy one that holds a copy worth
    // 40 scrap. What happens to that copy now depends on the mark alone.
    cloud = std::make_shared<FakeCloud>();
    Platform().savedGames = cloud;
    signIn->signedIn = true;
    cloud->data = FileHandler::GetBytesFromSaveChunk(CopyWithScrap(40));
    EarnOneScrap();
    RunFrames(3);
    // A marked profile does not even open the slot when it saves.
    EXPECT_EQ(cloud->openings, test.isMarked ? 0 : 1) << test.name;
    const auto saved = FileHandler::LoadChunkFromFile();
    ASSERT_TRUE(saved) << test.name;
    int mark = 0;
    EXPECT_EQ(saved->GetData("cloudUnheard", mark), test.isMarked) << test.name;

    PlayerProfileHandler::DeletePlayerProfile();
    RunFrames(3);
    // Deleting follows the same rule: the copy in the cloud goes only when the profile is not
    // marked.
    EXPECT_EQ(cloud->data.empty(), !test.isMarked) << test.name << ", deleted";
  }
}

TEST_F(CloudSaving, AnEmptyOrSilentCloudOnlyDelaysTheLocalCopy) {
  FileHandler::SaveChunkToFile(CopyWithScrap(1));
  EXPECT_EQ(Load()->GetScrap(), 1);
  // The empty slot holds the load up until about 6.7 on the clock before the local copy is
  // accepted. A silent cloud must also end within the wait in Load().
  EXPECT_NEAR(Time::Now(), 6.7, 0.1);
  cloud->silent = true;
  const auto loaded = Load();
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->GetScrap(), 1);
}

TEST_F(CloudSaving, OneWriteRunsAtATimeAndOnlySuccessIsAnnounced) {
  const auto announced = Contains("Game Saved using Game Services");
  cloud->writeError = "quota";
  Wait(5);
  EarnOneScrap();
  // The second save comes while the first is still waiting for the cloud, so no second opening
  // follows.
  EarnOneScrap();
  RunFrames(3);
  EXPECT_EQ(cloud->openings, 1);
  // The slot starts with 100 seconds played, and the 5 waited here are added to it.
  EXPECT_NEAR(cloud->info.playedSeconds, 105, 0.1);
  EXPECT_THAT(std::string(AsText(cloud->info.coverPng)), StartsWith("\x89PNG"));
  EXPECT_THAT(Logged(), Not(announced));

  cloud->writeError.clear();
  EarnOneScrap();
  RunFrames(3);
  EXPECT_THAT(Logged(), announced);
  // Without any files the next load can only come from the cloud, which shows that the write after
  // the failed one carried all three scrap.
  SavingHandler::DeleteFileSaveOnly();
  EXPECT_EQ(Load()->GetScrap(), 3);

  EarnOneScrap();
  RunFrames(3);
  // Deleting the profile clears the scrap in memory, the copy in the cloud and the files alike.
  PlayerProfileHandler::DeletePlayerProfile();
  RunFrames(3);
  EXPECT_EQ(PlayerProfileHandler::GetPlayerProfile_Scrap(), 0);
  EXPECT_THAT(cloud->data, IsEmpty());
  EXPECT_THAT(Files(), IsEmpty());
}

TEST_F(CloudSaving, ASaveDuringAWriteReachesTheCloudOnceTheWriteEnds) {
  // The extra save arrives in the middle of the first write, after its data was handed over. It
  // must lead to a second write, or the cloud would stay at 1.
  cloud->saveDuringWrite = EarnOneScrap;
  EarnOneScrap();
  RunFrames(5);
  EXPECT_EQ(cloud->openings, 2);
  SavingHandler::DeleteFileSaveOnly();
  EXPECT_EQ(Load()->GetScrap(), 2);
}

TEST_F(CloudSaving, AWriteNeverAnsweredIsGivenUpAfterHalfAMinute) {
  cloud->silent = true;
  EarnOneScrap();
  RunFrames(3);
  cloud->silent = false;
  EarnOneScrap();
  RunFrames(3);
  // The first opening is still unanswered and blocks the second save, even though the cloud would
  // answer again by now.
  EXPECT_EQ(cloud->openings, 1);
  // Just over the half minute after which an unanswered write no longer blocks the next.
  Wait(31);
  EarnOneScrap();
  RunFrames(3);
  EXPECT_EQ(cloud->openings, 2);
  SavingHandler::DeleteFileSaveOnly();
  EXPECT_EQ(Load()->GetScrap(), 3);
}

TEST_F(CloudSaving, ASlotThatNeverOpensIsGivenUpWhileFilesGoOn) {
  cloud->slot->isOpen = false;
  EarnOneScrap();
  RunFrames(30);
  EarnOneScrap();
  // Over thirty frames and a second save the slot is tried just three times, so the attempts do
  // not go on with every frame. The files take both saves regardless.
  EXPECT_EQ(cloud->openings, 3);
  EXPECT_EQ(Load()->GetScrap(), 2);
}

TEST_F(CloudSaving, NothingIsStoredWhileRestricted) {
  SavingHandler::RestrictSaving();
  EarnOneScrap();
  // Lifting the restriction does not make up for the save that was held back: the frames that
  // follow produce neither a file nor an opening.
  SavingHandler::LiftSavingRestriction();
  RunFrames(3);
  EXPECT_THAT(Files(), IsEmpty());
  EXPECT_EQ(cloud->openings, 0);
}

}  // namespace
}  // namespace tg
