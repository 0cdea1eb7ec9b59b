// The playtest program as a child process, for journeys that close the game and start it again.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace tg {

class GameProcess {
 public:
  // `options` are more words for the command line, such as {"--utc", "2030-02-01T12:00:00"}.
  explicit GameProcess(const std::string& dataFolder, std::vector<std::string> options = {});
  // Quits in the orderly way, and fails the test if the game logged an error or ends badly.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  Json Try(const std::string& command);
  // Fails the test unless the answer is "ok" and lists no problem.
  Json Do(const std::string& command);
  // Ends the game with no chance to save.
  void Kill();

 private:
  int Finish();

  int pid = 0;
  std::FILE* commands = nullptr;
  std::FILE* answers = nullptr;
};

}  // namespace tg
