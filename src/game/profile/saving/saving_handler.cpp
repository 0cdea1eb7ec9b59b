#include "game/profile/saving/saving_handler.h"

#include "engine/base/log.h"
#include "engine/base/main_thread.h"
#include "engine/base/time.h"
#include "engine/render/texture.h"
#include "game/core/game_settings.h"
#include "game/profile/player_profile.h"
#include "game/profile/player_profile_handler.h"
#include "game/profile/saving/file_handler.h"
#include "platform/game_services.h"
#include "platform/platform.h"
#include "platform/saved_games.h"

namespace tg {
namespace {

constexpr std::string_view kVersionLabel = "saveVersion";
constexpr int kOpenAttempts = 3;
// A slot can read as empty while the service is still syncing, so until then it is read again.
constexpr float kEmptySlotRetryTime = 6.7f;
// Real seconds after which a cloud write that has had no answer counts as lost.
constexpr float kLongestCloudWrite = 30;

bool savingRestricted = false;
bool isCloudSaving = false;
// The slot failed to open for a write, which ends cloud writing until the next start.
bool isCloudWritingEnded = false;
// Numbers the cloud writes, so that the late answer of a lost one cannot end the next.
int cloudWrite = 0;
float timeOfCloudWriteStart = 0;
bool isSaveBeingWrittenToDisk = false;
// A save came after the cloud write in progress had taken its copy, which therefore lacks it.
bool isCloudSaveOwed = false;
float timeOfLastSave = 0;

bool IsCloudAvailable() { return Platform().signIn->IsSignedIn(); }

// A profile that has never heard the cloud would replace a copy that it has never seen.
bool MayWriteToCloud() {
  return IsCloudAvailable() &&
         !PlayerProfileHandler::GetPlayerProfile().GetSaveStamp().IsCloudUnheard();
}

// True when there is an error.
bool WarnOfCloudError(const std::string& error) {
  if (!error.empty()) LogWarning("CLOUD SAVE WARNING: {}", error);
  return !error.empty();
}

bool IsOpen(const SavedGameHandle& game) { return game && game->isOpen; }

// The local copy is offered first, so it wins a tie. One begun while the cloud was unheard is a
// line of its own beside the cloud's, whose dates say nothing about which holds more play: it
// keeps its place only with more saves.
bool IsLater(const PlayerProfile& candidate, const PlayerProfile& kept) {
  const SaveStamp& keptStamp = kept.GetSaveStamp();
  if (keptStamp.IsCloudUnheard()) return !keptStamp.HoldsMoreSavesThan(candidate.GetSaveStamp());
  return candidate.GetSaveStamp().IsLaterThan(keptStamp);
}

// One load, kept alive by the answers that it waits for. Those that come too late are ignored.
class ProfileLoad : public std::enable_shared_from_this<ProfileLoad> {
 public:
  explicit ProfileLoad(SavingHandler::OnLoadedAction loadCallback)
      : loadCallback(std::move(loadCallback)) {}

  void Start() {
    FileHandler::LoadChunkFromFile([this](const SaveChunk& chunk) { return Offer(chunk); });
    if (!IsCloudAvailable()) return Complete();
    cloud = Cloud::Unheard;
    WatchDeadline();
    Platform().savedGames->FetchAll(Answer(&ProfileLoad::OnListed));
  }

 private:
  template <class... Args>
  std::function<void(Args...)> Answer(void (ProfileLoad::*step)(Args...)) {
    return [self = shared_from_this(), step](Args... args) {
      if (!self->completed) (self.get()->*step)(std::move(args)...);
    };
  }

  void WatchDeadline() {
    if (Time::RealNow() < deadline) return MainThread::Post(Answer(&ProfileLoad::WatchDeadline));
    WarnOfCloudError("no answer in time");
    Complete();
  }

  void OnListed(std::vector<SavedGameHandle> games, std::string error) {
    if (WarnOfCloudError(error) || games.empty()) {
      LogInfo("No Saves!");
      return error.empty() ? CompleteHavingHeard() : Complete();
    }
    OpenForReading();
    LogInfo("Found Saves!");
  }

  void OpenForReading() {
    Platform().savedGames->Open(SavingHandler::cloudSaveName, Answer(&ProfileLoad::OnOpened));
  }

  void OnOpened(SavedGameHandle game, std::string error) {
    if (WarnOfCloudError(error) || !IsOpen(game)) return Complete();
    Platform().savedGames->Read(game, Answer(&ProfileLoad::OnRead));
  }

  void OnRead(SavedGameHandle game, Bytes data, std::string error) {
    if (WarnOfCloudError(error)) return Complete();
    if (!IsOpen(game) || (data.empty() && Time::Now() < kEmptySlotRetryTime))
      return OpenForReading();
    if (!data.empty()) {
      if (const auto chunk = FileHandler::GetChunkFromBytes(data)) Offer(*chunk);
    }
    CompleteHavingHeard();
  }

  // False for a chunk that is not a whole profile of this version.
  bool Offer(const SaveChunk& chunk) {
    std::string version;
    chunk.GetData(kVersionLabel, version);
    if (version != SavingHandler::SAVESYSTEM_VERSIONNUMBER) return false;
    auto candidate = std::make_unique<PlayerProfile>();
    if (!candidate->LoadFromChunk(chunk)) return false;
    if (!lastLoadedProfile || IsLater(*candidate, *lastLoadedProfile)) {
      lastLoadedProfile = std::move(candidate);
    }
    return true;
  }

  void CompleteHavingHeard() {
    cloud = Cloud::Heard;
    Complete();
  }

  void Complete() {
    completed = true;
    const bool isNew = !lastLoadedProfile;
    if (isNew) lastLoadedProfile = std::make_unique<PlayerProfile>();
    // An unheard cloud may hold this player's progress, so a new profile is marked until a load
    // hears it. Signed out, nothing was asked, and nothing is marked.
    if (cloud != Cloud::NotAsked) {
      SaveStamp stamp = lastLoadedProfile->GetSaveStamp();
      if (cloud == Cloud::Heard || isNew) stamp.SetCloudUnheard(cloud == Cloud::Unheard);
      lastLoadedProfile->SetSaveStamp(stamp);
    }
    if (const auto& settings = lastLoadedProfile->GetLoadedSettings()) {
      GameSettings::LoadFromSaveChunk(*settings);
    }
    if (!loadCallback) return LogError("NO LOAD CALLBACK!");
    loadCallback(std::move(lastLoadedProfile));
  }

  SavingHandler::OnLoadedAction loadCallback;
  std::unique_ptr<PlayerProfile> lastLoadedProfile;
  const float deadline = Time::RealNow() + SavingHandler::kCloudLoadTimeLimit;
  bool completed = false;
  enum class Cloud { NotAsked, Unheard, Heard } cloud = Cloud::NotAsked;
};

SaveChunk BuildStoredCopy() {
  SaveChunk chunk = PlayerProfileHandler::GetPlayerProfile().GetSavableChunk();
  chunk.UpdateData(kVersionLabel, SavingHandler::SAVESYSTEM_VERSIONNUMBER);
  return chunk;
}

// After an error, or when the slot stays closed through every attempt, `giveUp` is called in place
// of `use`.
void OpenSlot(
    std::function<void(SavedGameHandle)> use, std::function<void()> giveUp = [] {},
    int attemptsLeft = kOpenAttempts) {
  Platform().savedGames->Open(SavingHandler::cloudSaveName,
                              [=](SavedGameHandle game, std::string error) {
                                if (WarnOfCloudError(error)) return giveUp();
                                if (IsOpen(game)) return use(game);
                                if (attemptsLeft > 1)
                                  return OpenSlot(use, giveUp, attemptsLeft - 1);
                                WarnOfCloudError("the slot does not open");
                                giveUp();
                              });
}

const Bytes& CoverPng() {
  static const std::string png =
      Assets::Find<Texture>("System/Save_Cover_Image.png")->GetPixels().ToPng();
  static const Bytes bytes(png.begin(), png.end());
  return bytes;
}

SavedGameInfoUpdate DescribeWrite(const SavedGame& game) {
  const float played = Time::RealNow() - std::exchange(timeOfLastSave, Time::RealNow());
  return {.coverPng = CoverPng(),
          .description = "Tumblegrove Save Data",
          .playedSeconds = game.totalPlayedSeconds + played};
}

void WriteToCloud(SavedGameHandle game, int write);

void StartCloudWrite() {
  isCloudSaving = true;
  isSaveBeingWrittenToDisk = false;
  timeOfCloudWriteStart = Time::RealNow();
  const int write = ++cloudWrite;
  OpenSlot(
      [write](SavedGameHandle game) {
        if (write == cloudWrite) WriteToCloud(game, write);
      },
      [write] {
        if (write == cloudWrite) isCloudWritingEnded = true;
      });
}

void OnCloudWritten(const std::string& error) {
  isCloudSaving = false;
  isSaveBeingWrittenToDisk = false;
  if (!WarnOfCloudError(error)) LogInfo("Game Saved using Game Services");
  if (std::exchange(isCloudSaveOwed, false) && !savingRestricted && MayWriteToCloud())
    StartCloudWrite();
}

void WriteToCloud(SavedGameHandle game, int write) {
  if (savingRestricted) {  // A tutorial began while the slot was opening.
    isCloudSaving = false;
    return;
  }
  isSaveBeingWrittenToDisk = true;
  Platform().savedGames->Write(game, FileHandler::GetBytesFromSaveChunk(BuildStoredCopy()),
                               DescribeWrite(*game), [write](std::string error) {
                                 if (write == cloudWrite) OnCloudWritten(error);
                               });
}

}  // namespace

void SavingHandler::LoadPlayerProfile(OnLoadedAction loadCallback) {
  std::make_shared<ProfileLoad>(std::move(loadCallback))->Start();
}

void SavingHandler::SavePlayerProfile() {
  if (savingRestricted) return;
  if (FileHandler::SaveChunkToFile(BuildStoredCopy())) OnSavedLocally.Raise();
  if (isCloudWritingEnded || !MayWriteToCloud()) return;
  if (isCloudSaving && Time::RealNow() - timeOfCloudWriteStart > kLongestCloudWrite) {
    WarnOfCloudError("a write had no answer in time");
    isCloudSaving = false;
  }
  if (!isCloudSaving) return StartCloudWrite();
  if (isSaveBeingWrittenToDisk) isCloudSaveOwed = true;
}

void SavingHandler::DeleteSave() {
  // The cloud copy of a profile that never heard the cloud is another line's, not this one's.
  if (MayWriteToCloud())
    OpenSlot([](SavedGameHandle game) { Platform().savedGames->Delete(game); });
  DeleteFileSaveOnly();
}

void SavingHandler::DeleteFileSaveOnly() { FileHandler::DeleteSaveFile(); }

void SavingHandler::RestrictSaving() { savingRestricted = true; }

void SavingHandler::LiftSavingRestriction() { savingRestricted = false; }

}  // namespace tg
