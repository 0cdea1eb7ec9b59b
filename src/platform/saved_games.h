// The signed-in player's saved games in the cloud.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tg {

struct SavedGame {
  std::string name;
  bool isOpen = false;
  double totalPlayedSeconds = 0;
};

// Empty when the service could not produce one.
using SavedGameHandle = std::shared_ptr<SavedGame>;

struct SavedGameInfoUpdate {
  std::vector<std::uint8_t> coverPng;
  std::string description;
  double playedSeconds = 0;
};

// Every answer comes later, on the main thread, at most once. An empty `error` means success.
class SavedGamesService {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using ListAnswer = std::function<void(std::vector<SavedGameHandle> games, std::string error)>;
  using OpenAnswer = std::function<void(SavedGameHandle game, std::string error)>;
  using ReadAnswer = std::function<void(SavedGameHandle game, Bytes data, std::string error)>;
  using WriteAnswer = std::function<void(std::string error)>;

  virtual ~SavedGamesService() = default;

  virtual void FetchAll(ListAnswer answer) = 0;
  // Opens or creates the slot. The service itself settles conflicts between cloud copies.
  virtual void Open(const std::string& name, OpenAnswer answer) = 0;
  // An empty slot answers with no bytes.
  virtual void Read(SavedGameHandle game, ReadAnswer answer) = 0;
  virtual void Write(SavedGameHandle game, Bytes data, SavedGameInfoUpdate update,
                     WriteAnswer answer) = 0;
  virtual void Delete(SavedGameHandle game) = 0;
};

}  // namespace tg
