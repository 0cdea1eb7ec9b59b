/*
 * Runs the playtest program as a child with a pipe to its input and another from its output; Try
 * writes one command line and waits for one line back. A pid other than 0 means that there is a
 * child still to be reaped. Quit, Kill and the destructor all end in Reap, after which Try answers
 * with an error.
 */
#include "playtest/playtest_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tg {
namespace {

constexpr int kPatience = 180'000;  // Milliseconds for one answer, on a busy machine.

}  // namespace

PlaytestProcess::PlaytestProcess(const std::string& dataFolder, std::vector<std::string> options) {
  options.insert(options.begin(), {ProgramFolder() + "/playtest", "--data", dataFolder});
  std::vector<char*> words;
  // These point into the strings of `options`, which must therefore stay unchanged until execv.
  for (std::string& option : options) words.push_back(option.data());
  words.push_back(nullptr);

  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) Fatal("no pipes");
  // Otherwise writing to a child that has died would end this process as well; now the write fails
  // and ReadLine finds the pipe closed.
  std::signal(SIGPIPE, SIG_IGN);
  pid = fork();
  if (pid < 0) Fatal("no process");
  if (pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    execv(words[0], words.data());
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  commands = input[1];
  answers = output[0];
}

PlaytestProcess::~PlaytestProcess() { Kill(); }

Json PlaytestProcess::Try(const std::string& command) {
  dprintf(commands, "%s\n", command.c_str());
  std::string line;
  const Reading reading = IsRunning() ? ReadLine(line) : Reading::Closed;
  if (reading == Reading::Line) return Json::parse(line);
  Kill();
  return {{"ok", false},
          {"error", reading == Reading::Closed ? "the game died" : "the game hangs"}};
}

bool PlaytestProcess::Quit() {
  if (!IsRunning()) return false;
  close(std::exchange(commands, -1));
  // Closing the input asks the game to quit. A stray line or a long silence gets it killed, which
  // makes the status nonzero and the result false.
  if (std::string unasked; ReadLine(unasked) != Reading::Closed) kill(pid, SIGKILL);
  return Reap() == 0;
}

void PlaytestProcess::Kill() {
  if (!IsRunning()) return;
  kill(pid, SIGKILL);
  close(std::exchange(commands, -1));
  Reap();
}

// One command is under way at a time, so nothing follows the line's end.
PlaytestProcess::Reading PlaytestProcess::ReadLine(std::string& line) {
  while (!line.ends_with('\n')) {
    pollfd waiting{.fd = answers, .events = POLLIN};
    if (poll(&waiting, 1, kPatience) == 0) return Reading::TimedOut;
    char block[4096];
    const ssize_t count = read(answers, block, sizeof block);
    if (count <= 0) return Reading::Closed;
    line.append(block, count);
  }
  return Reading::Line;
}

int PlaytestProcess::Reap() {
  int status = 0;
  waitpid(std::exchange(pid, 0), &status, 0);
  close(std::exchange(answers, -1));
  return status;
}

}  // namespace tg
