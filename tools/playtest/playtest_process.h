// The playtest program as a child process, which can be restarted, killed, or seen to crash.
#pragma once

#include <string>
#include <vector>

#include "playtest/playtest.h"

namespace tg {

class PlaytestProcess {
 public:
  // `options` are more words for the command line, such as {"--utc", "2030-02-01T12:00:00"}.
  explicit PlaytestProcess(const std::string& dataFolder, std::vector<std::string> options = {});
  ~PlaytestProcess();
  PlaytestProcess(const PlaytestProcess&) = delete;
  PlaytestProcess& operator=(const PlaytestProcess&) = delete;

  // If the game dies or hangs instead of answering, it is ended and the answer is an error.
  Json Try(const std::string& command);
  bool IsRunning() const { return pid != 0; }
  // Quits in the orderly way. False if the game ends badly.
  bool Quit();
  // Ends the game with no chance to save.
  void Kill();

 private:
  enum class Reading { Line, Closed, TimedOut };
  Reading ReadLine(std::string& line);
  int Reap();

  int pid = 0;
  int commands = -1;
  int answers = -1;
};

}  // namespace tg
