#include "support/game_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace tg {

GameProcess::GameProcess(const std::string& dataFolder, std::vector<std::string> options) {
  options.insert(options.begin(), {ProgramFolder() + "/playtest", "--data", dataFolder});
  std::vector<char*> words;
  for (std::string& option : options) words.push_back(option.data());
  words.push_back(nullptr);

  int input[2], output[2];
  if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) Fatal("no pipes");
  std::signal(SIGPIPE, SIG_IGN);
  pid = fork();
  if (pid == 0) {
    dup2(input[0], STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    execv(words[0], words.data());
    _exit(127);
  }
  close(input[0]);
  close(output[1]);
  commands = fdopen(input[1], "w");
  answers = fdopen(output[0], "r");
}

GameProcess::~GameProcess() {
  if (pid == 0) return;
  EXPECT_EQ(Try("state").value("problems", Json::array()), Json::array());
  EXPECT_EQ(Finish(), 0);
}

Json GameProcess::Try(const std::string& command) {
  std::fprintf(commands, "%s\n", command.c_str());
  std::fflush(commands);
  std::string line;
  for (int c; (c = std::fgetc(answers)) != EOF && c != '\n';) line += static_cast<char>(c);
  return line.empty() ? Json{{"ok", false}, {"error", "the game died"}} : Json::parse(line);
}

Json GameProcess::Do(const std::string& command) {
  Json answer = Try(command);
  EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer["error"];
  EXPECT_EQ(answer.value("problems", Json::array()), Json::array());
  return answer;
}

void GameProcess::Kill() {
  kill(pid, SIGKILL);
  Finish();
}

int GameProcess::Finish() {
  std::fclose(commands);
  int status = 0;
  waitpid(std::exchange(pid, 0), &status, 0);
  std::fclose(answers);
  return status;
}

}  // namespace tg
