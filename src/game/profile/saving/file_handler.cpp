/*
 * Keeps save chunks as numbered files in the data folder and reads back the newest usable one. The
 * order is worked out from the file names at each call, so nothing is remembered between calls. A
 * save writes a file with a higher number before it drops the oldest, and a load goes from the
 * newest to older ones until one is accepted.
 */
#include "game/profile/saving/file_handler.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "engine/base/device.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/text/localization.h"
#include "game/profile/saving/nrbf.h"
#include "platform/platform.h"
#include "platform/system_dialogs.h"

namespace tg {
namespace {

struct SaveFile {
  uint64_t number = 0;  // 0 for a name of another form, which thus counts as the earliest.
  std::string path;
};

std::string InDataFolder(std::string_view name) {
  return fmt::format("{}/{}", Device().dataFolder, name);
}

// Parsing stops at the first character that is no digit, so TG_Save123.froot gives 123. Without
// digits, or with too many for 64 bits, the number stays 0.
uint64_t NumberInName(std::string_view name) {
  uint64_t number = 0;
  if (name.starts_with(FileHandler::BASE_NAME)) {
    std::from_chars(name.data() + FileHandler::BASE_NAME.size(), name.data() + name.size(), number);
  }
  return number;
}

std::vector<SaveFile> ListNewestFirst() {
  std::vector<SaveFile> files;
  for (const std::string& name : ListFiles(Device().dataFolder)) {
    if (name.ends_with(FileHandler::FILE_EXTENSION))
      files.push_back({NumberInName(name), InDataFolder(name)});
  }
  std::ranges::stable_sort(files, std::greater(), &SaveFile::number);
  return files;
}

// In units of 100 ns since the start of 1601.
uint64_t CurrentFileTime() {
  using namespace std::chrono;
  using Ticks = duration<int64_t, std::ratio<1, 10'000'000>>;
  return Ticks(Time::Utc() - sys_days(1601y / January / 1)).count();
}

// The clock gives the number unless the newest file is already level or ahead. With a newest of
// 500, a clock at 900 gives 900 and one at 450 gives 501.
std::string PathAfter(const std::vector<SaveFile>& newestFirst) {
  const uint64_t least = newestFirst.empty() ? 0 : newestFirst.front().number + 1;
  return InDataFolder(fmt::format("{}{}{}", FileHandler::BASE_NAME,
                                  std::max(CurrentFileTime(), least), FileHandler::FILE_EXTENSION));
}

void Delete(const std::string& path) {
  if (!RemoveFile(path)) LogWarning("Error deleting, message = {}", std::strerror(errno));
}

// A process killed in mid-save leaves its temporary file behind.
void DeleteUnfinishedSaves() {
  for (const std::string& name : ListFiles(Device().dataFolder)) {
    // The base name is tested too, so that other temporary files stay. This must not run during a
    // save, whose own file would match.
    if (name.starts_with(FileHandler::BASE_NAME) && name.ends_with(".tmp"))
      Delete(InDataFolder(name));
  }
}

void ReportFailedSave(const std::string& message) {
  Platform().alerts->Alert(Localization::GetTranslation("Errors/CouldNotSave"), message,
                           Localization::GetTranslation("Universal/Universal_Continue"));
  LogError("Error saving, Message = {}", message);
}

}  // namespace

bool FileHandler::SaveChunkToFile(const SaveChunk& chunk, Flush flush) {
  // Listed before the write, so the last entry is the oldest of the former files and never the new
  // one.
  const std::vector<SaveFile> earlier = ListNewestFirst();
  const std::string path = PathAfter(earlier);
  const Bytes bytes = GetBytesFromSaveChunk(chunk);
  if (!WriteFileAtomically(path, AsText(bytes), flush)) {
    ReportFailedSave(std::strerror(errno));
    return false;
  }
  // Two former files become three and then two again. A failed write has returned above, so it
  // never costs an older save.
  if (earlier.size() >= ROLLING_BUFFER_FILE_COUNT) Delete(earlier.back().path);
  return true;
}

std::optional<SaveChunk> FileHandler::LoadChunkFromFile(
    const std::function<bool(const SaveChunk&)>& accept) {
  DeleteUnfinishedSaves();
  for (const SaveFile& file : ListNewestFirst()) {
    const std::optional<std::string> bytes = ReadFile(file.path);
    if (!bytes) {
      LogWarning("Cannot read {}; it is kept for a later start.", file.path);
      continue;
    }
    NrbfResult result = ReadNrbf(AsBytes(*bytes));
    if (result.chunk && (!accept || accept(*result.chunk))) return std::move(result.chunk);
    // Refused by accept but not damaged, so the file stays and the next older one is tried.
    if (result.error.empty()) continue;
    LogWarning("Load From Chunk Deserization exception caught");
    if (!RemoveFile(file.path)) LogWarning("Failed to Delete File!");
  }
  return std::nullopt;
}

void FileHandler::DeleteSaveFile() {
  for (const SaveFile& file : ListNewestFirst()) Delete(file.path);
}

Bytes FileHandler::GetBytesFromSaveChunk(const SaveChunk& chunk) { return WriteNrbf(chunk); }

// An error is only logged; whatever chunk was read is still returned, and is empty if there was
// none.
std::optional<SaveChunk> FileHandler::GetChunkFromBytes(ByteView bytes) {
  NrbfResult result = ReadNrbf(bytes);
  if (!result.error.empty()) LogWarning("Read Error: {}", result.error);
  return std::move(result.chunk);
}

// Creates nothing. The clock is part of the name, so a later call can give another path.
std::string FileHandler::GetGameSaveFilePath() { return PathAfter(ListNewestFirst()); }

// The newest by number, without a look inside; LoadChunkFromFile may pass it over for an older
// one.
std::optional<std::string> FileHandler::GetLoadFilePath() {
  const std::vector<SaveFile> files = ListNewestFirst();
  if (files.empty()) return std::nullopt;
  return files.front().path;
}

}  // namespace tg
