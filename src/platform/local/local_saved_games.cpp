// The cloud, as one file for each slot and a record of their played times.
#include "engine/base/files.h"
#include "platform/local/local_support.h"
#include "platform/saved_games.h"

namespace tg {
namespace {

constexpr const char* kSlotRecord = "cloud_slots.txt";
// Real seconds that a write takes to reach the cloud, as over a phone's network. It is lost if the
// game dies first.
constexpr float kWriteSeconds = 1.5f;

std::string CoverPath(const std::string& name) { return LocalServicePath(name + ".png"); }
// An empty text is how SavedGamesService answers tell success, so the error is filled in only when
// the service did not answer with success.
std::string ErrorUnless(bool ok) { return ok ? "" : kSwitchedToFail; }

bool WriteBytes(const std::string& path, const SavedGamesService::Bytes& bytes) {
  return WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()), Flush::No);
}

// Stores the bytes first and the record last. FetchAll lists what the record holds, so a new slot
// whose bytes could not be written never shows up in the list.
bool StoreSlot(const std::string& name, const SavedGamesService::Bytes& data,
               const SavedGameInfoUpdate& update) {
  if (!WriteBytes(LocalSavedGamePath(name), data)) return false;
  // A slot keeps its first cover until Delete removes it, and later writes skip this step. The
  // result is not looked at, so a cover that fails to save does not fail the slot.
  if (!update.coverPng.empty() && !FileExists(CoverPath(name))) {
    WriteBytes(CoverPath(name), update.coverPng);
  }
  LocalRecord slots = ReadLocalRecord(kSlotRecord);
  slots[name] = update.playedSeconds;
  return WriteLocalRecord(kSlotRecord, slots);
}

// Takes everything by value, because the coroutine goes on long after Write has returned and
// references would dangle after the first wait.
Routine WriteInTime(ServiceMode mode, std::string name, SavedGamesService::Bytes data,
                    SavedGameInfoUpdate update, SavedGamesService::WriteAnswer answer) {
  co_await RealSeconds(kWriteSeconds);
  if (mode == ServiceMode::Silent) co_return;
  const bool stored = mode == ServiceMode::Ok && StoreSlot(name, data, update);
  answer(stored ? "" : "The slot could not be written");
}

class LocalSavedGames : public SavedGamesService {
 public:
  void FetchAll(ListAnswer answer) override {
    AnswerLater(LocalModes().cloud, [answer](bool ok) {
      std::vector<SavedGameHandle> games;
      // After a failure the loop runs over an empty record, so the caller gets an empty list
      // together with the error.
      for (const auto& [name, played] : ok ? ReadLocalRecord(kSlotRecord) : LocalRecord{}) {
        games.push_back(std::make_shared<SavedGame>(SavedGame{name, false, played}));
      }
      answer(games, ErrorUnless(ok));
    });
  }

  void Open(const std::string& name, OpenAnswer answer) override {
    AnswerLater(LocalModes().cloud, [name, answer](bool ok) {
      // For an unknown name, operator[] adds a zero to the temporary record alone. A new slot
      // therefore opens with 0 seconds played, and nothing reaches the disk until Write.
      const SavedGame game{name, true, ReadLocalRecord(kSlotRecord)[name]};
      answer(ok ? std::make_shared<SavedGame>(game) : nullptr, ErrorUnless(ok));
    });
  }

  void Read(SavedGameHandle game, ReadAnswer answer) override {
    AnswerLater(LocalModes().cloud, [game, answer](bool ok) {
      // A slot that was opened but never written has no file. It reads as no bytes and no error,
      // as the interface promises for an empty slot.
      const std::string data = ok ? ReadFile(LocalSavedGamePath(game->name)).value_or("") : "";
      answer(game, Bytes(data.begin(), data.end()), ErrorUnless(ok));
    });
  }

  void Write(SavedGameHandle game, Bytes data, SavedGameInfoUpdate update,
             WriteAnswer answer) override {
    // The mode is taken at the call, so switching it during the wait does not change how this
    // write ends.
    StartLocalRoutine(WriteInTime(LocalModes().cloud, game->name, std::move(data),
                                  std::move(update), std::move(answer)));
  }

  void Delete(SavedGameHandle game) override {
    if (LocalModes().cloud != ServiceMode::Ok) return;
    LocalRecord slots = ReadLocalRecord(kSlotRecord);
    slots.erase(game->name);
    // The record goes first, so a stop halfway leaves files that FetchAll does not list, not a
    // listed slot without data.
    WriteLocalRecord(kSlotRecord, slots);
    RemoveFile(LocalSavedGamePath(game->name));
    RemoveFile(CoverPath(game->name));
  }
};

}  // namespace

std::string LocalSavedGamePath(const std::string& name) {
  return LocalServicePath(name + ".cloud");
}

void AddLocalSavedGames(PlatformServices& services) {
  services.savedGames = std::make_shared<LocalSavedGames>();
}

}  // namespace tg
