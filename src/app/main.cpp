// The game as the player starts it.
#include <CLI/CLI.hpp>
#include <future>
#include <random>

#include "app/start_game.h"
#include "engine/assets/asset_bundle.h"
#include "engine/base/log.h"
#include "engine/host/engine.h"
#include "engine/host/host.h"
#include "engine/host/window.h"
#include "engine/scene/app.h"
#include "engine/text/sprite.h"

namespace tg {
namespace {

constexpr const char* kTitle = "Tumblegrove";

// A damaged install is better refused at once than met in the middle of a run.
bool AreBundlesWhole() { return std::ranges::all_of(AssetBundle::AllNames(), &AssetBundle::Open); }

int Main(int argc, char** argv) {
  EngineOptions options{.dataFolder = Host::DefaultDataFolder("tumblegrove"),
                        .seed = std::random_device()()};
  std::string size;
  bool verbose = false;
  CLI::App commandLine("Pick a fruit, fire it, roll it down the mountain and sell it.");
  commandLine.add_option("--data", options.dataFolder, "The folder for saves")->type_name("DIR");
  commandLine.add_option("--size", size, "The window's size")
      ->type_name("WxH")
      ->check([](const std::string& text) {
        return ParseScreenSize(text) ? "" : "write a size such as 540x960";
      });
  commandLine.add_option("--language", options.language, "Such as en, de or zh-CN")
      ->type_name("CODE");
  commandLine.add_flag("--verbose", verbose, "Log more than warnings and errors");
  commandLine.set_version_flag("--version", fmt::format("{} {}", kTitle, App::Version()));
  CLI11_PARSE(commandLine, argc, argv);

  SetLogThreshold(verbose ? LogLevel::Info : LogLevel::Warning);
  Host::Attach();
  if (!Engine::Start(options)) return EXIT_FAILURE;
  // Reading every bundle takes about as long as opening the window, which needs none of them.
  std::future<bool> areBundlesWhole = std::async(std::launch::async, AreBundlesWhole);
  const glm::ivec2 windowSize = size.empty() ? Host::DefaultWindowSize() : *ParseScreenSize(size);
  const bool isWindowOpen = Window::Open(kTitle, windowSize, Window::Kind::Visible);
  if (!areBundlesWhole.get() || !isWindowOpen) return EXIT_FAILURE;
  Window::SetIcon(Assets::Find<Sprite>("tumblegrove")->CutOut());
  StartGame();
  Host::Run();
  Engine::Stop();
  Window::Close();
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace tg

int main(int argc, char** argv) { return tg::Main(argc, argv); }
