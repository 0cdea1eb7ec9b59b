/*
 * Turns the answers of the child game into test expectations, for each command and once more at
 * the end.
 */
#include "support/game_process.h"

#include <gtest/gtest.h>

namespace tg {

GameProcess::~GameProcess() {
  // A game that has already ended can answer nothing.
  if (!IsRunning()) return;
  const Json state = Try("state");
  EXPECT_EQ(state.value("problems", Json::array()), Json::array());
  EXPECT_TRUE(Quit());
}

Json GameProcess::Do(const std::string& command) {
  Json answer = Try(command);
  EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer["error"];
  // An answer without the list counts as one with no problems.
  EXPECT_EQ(answer.value("problems", Json::array()), Json::array());
  return answer;
}

}  // namespace tg
