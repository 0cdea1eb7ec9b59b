// Reads one command a line and answers each with a line of JSON. See docs/playtest.md.
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/start_game.h"
#include "engine/base/strings.h"
#include "engine/host/window.h"
#include "playtest/playtest.h"

int main(int argc, char** argv) {
  using namespace tg;
  PlaytestOptions options;
  std::string size = "540x960";
  CLI::App commandLine("Plays Tumblegrove from commands on standard input.");
  commandLine.add_option("--data", options.engine.dataFolder, "The folder for saves")->required();
  commandLine.add_option("--seed", options.engine.seed, "Seeds all chance");
  // An empty answer means the text is accepted. This check is what lets the size be unpacked
  // further down without another test.
  commandLine.add_option("--size", size, "The screen's size")->check([](const std::string& text) {
    return ParseScreenSize(text) ? "" : "write a size such as 540x960";
  });
  commandLine.add_option("--language", options.engine.language, "Such as en, de or zh-CN");
  commandLine.add_option("--utc", options.utc, "When the virtual clock starts");
  commandLine.add_flag("--window", options.window, "Draw every frame in a window");
  CLI11_PARSE(commandLine, argc, argv);
  options.size = *ParseScreenSize(size);

  // The engine must be up before the game is started on it.
  if (!Playtest::Start(options)) return EXIT_FAILURE;
  StartGame();
  for (std::string line; std::getline(std::cin, line);) {
    // Blank lines get no answer, so a caller should count only the others.
    if (Trim(line).empty()) continue;
    // Text that is not valid UTF-8 is replaced rather than throwing, and each answer is flushed so
    // that a program waiting on it is not left hanging.
    std::cout << Playtest::Execute(line).dump(-1, ' ', false, Json::error_handler_t::replace)
              << std::endl;
  }
  Playtest::Stop();
}
