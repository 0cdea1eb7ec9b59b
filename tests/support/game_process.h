// The game as a child process, for journeys that close it and start it again.
#pragma once

#include "playtest/playtest_process.h"

namespace tg {

class GameProcess : public PlaytestProcess {
 public:
  using PlaytestProcess::PlaytestProcess;
  // Quits in the orderly way, and fails the test if the game logged an error or ends badly.
  ~GameProcess();

  // Fails the test unless the answer is "ok" and lists no problem.
  Json Do(const std::string& command);
  void Play(std::initializer_list<std::string> script) {
    for (const std::string& command : script) Do(command);
  }
};

}  // namespace tg
