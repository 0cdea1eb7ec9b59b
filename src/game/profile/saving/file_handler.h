// The rolling save files in the data folder. Each save is a new file with a higher number than any
// present, so neither a clock set back nor two saves in one instant can confuse their order.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/byte_stream.h"
#include "engine/base/files.h"
#include "game/profile/saving/save_chunk.h"

namespace tg {

inline namespace SavingBackend {

class FileHandler {
 public:
  static constexpr std::string_view BASE_NAME = "TG_Save";
  static constexpr std::string_view FILE_EXTENSION = ".froot";
  static constexpr size_t ROLLING_BUFFER_FILE_COUNT = 2;

  // The earliest file goes only once the new one is whole on disk. A failure alerts the player and
  // gives false.
  static bool SaveChunkToFile(const SaveChunk& chunk, Flush flush = Flush::ToDisk);
  // From the newest file that holds a chunk, and one that `accept` takes if it is given. Files
  // found damaged on the way are deleted.
  static std::optional<SaveChunk> LoadChunkFromFile(
      const std::function<bool(const SaveChunk&)>& accept = {});
  static void DeleteSaveFile();

  static Bytes GetBytesFromSaveChunk(const SaveChunk& chunk);
  static std::optional<SaveChunk> GetChunkFromBytes(ByteView bytes);
  // The path that a save made now would get.
  static std::string GetGameSaveFilePath();
  static std::optional<std::string> GetLoadFilePath();
};

}  // namespace SavingBackend
}  // namespace tg
